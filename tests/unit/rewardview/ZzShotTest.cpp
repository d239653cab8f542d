/*
 * Logs in, taps through the talent, recharge, shop and daily views in turn, and writes the render
 * list of each as JSON. Each popup but the last is closed before the next view is opened.
 */
#include <gtest/gtest.h>
#include <fstream>
#include "RewardViewFixture.h"
#include "platform/RenderList.h"
#include "platform/Engine.h"
#include "talents/Talent_Manager.h"
#include "items/Item_Manager.h"
namespace {
using namespace rewardview;
// The target folder must already exist, because an ofstream creates no directories.
void Shot(const char* file) { std::ofstream(file) << platform::RenderList::ToJson(); }
TEST(ZzShot, All) {
  GameHarness h;
  Login(h);
  sRoot_InitRoot::instance->talent_manager->ResidueTalentPoint = 3;
  sRoot_InitRoot::instance->talent_manager->UsedTalentPoint = 30;
  Record().Gold_L = 90000;
  sRoot_InitRoot::instance->item_Manager->AddItem(100031, 3, nullptr);
  Open(h, 1); Shot("/tmp/tr/talent.json");
  // Time is advanced after the tap so that the tips view is up before it is written.
  h.Tap(std::string(kTalent) + "/ScrollView_Skill/Content/4007/Button_Click"); h.Advance(0.5); Shot("/tmp/tr/talenttips.json");
  h.Tap(std::string(kTalentTips) + "/Card/Button_Back"); h.Advance(0.5);
  Open(h, 4); Shot("/tmp/tr/recharge.json");
  Open(h, 0); h.Tap(std::string(kCastle) + "/Button_OPenShop"); h.Advance(0.5); Shot("/tmp/tr/shop.json");
  h.Tap(std::string(kShop) + "/Card/Button_Back"); h.Advance(0.5);
  h.Tap(std::string(kCastle) + "/Button_OPenDaily"); h.Advance(0.5);
  h.Tap(std::string(kDaily) + "/Card/Button_Receive"); h.Advance(0.3); Shot("/tmp/tr/daily.json");
}
}
