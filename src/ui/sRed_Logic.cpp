/*
 * Switches the dots on the tabs. Awake publishes the instance, finds the dots and hides them; the
 * talent and item dots then wait for RedPoint calls, while Update derives the castle's dot from
 * the daily manager.
 */
#include "ui/sRed_Logic.h"

#include "core/sRoot_InitRoot.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "rewards/Daily_Manager.h"

sRed_Logic* sRed_Logic::instance = nullptr;

namespace {

platform::NodeRef FindDot(platform::Node* from, const char* path) {
  platform::Node* n = from ? from->Find(path) : nullptr;
  return n ? n->Ref() : platform::NodeRef();
}

void Show(const platform::NodeRef& dot, bool isShow) {
  if (platform::Node* n = dot.get()) n->SetActive(isShow);
}

}  // namespace

sRed_Logic::~sRed_Logic() {
  // Only its own registration is cleared, so another instance that has taken over stays published.
  if (instance == this) instance = nullptr;
}

void sRed_Logic::Awake() {
  instance = this;
  Btn_Item_red = FindDot(node(), "ComButtonList/Button3/Image_Nofify");
  Btn_Talent_red = FindDot(node(), "ComButtonList/Button1/Image_Nofify");
  Btn_Castle_red = FindDot(node(), "ComButtonList/Button0/Image_Nofify");
  Show(Btn_Item_red, false);
  Show(Btn_Talent_red, false);
  Show(Btn_Castle_red, false);
}

void sRed_Logic::Update() {
  Daily_Manager* daily = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->daily_manager.get() : nullptr;
  if (!daily) return;
  const double now = platform::Engine::Time();
  // The state is asked again when the award day changes or a second has passed: after a check at
  // 10.0 the next timed one comes at 11.0, and frames between them stop here.
  if (daily->NowAwardDay == seenAwardDay_ && now < nextDailyCheck_) return;
  seenAwardDay_ = daily->NowAwardDay;
  nextDailyCheck_ = now + 1.0;
  RedPoint_Castle(daily->IsCanReceiv_DailyAward() == 0);
}

void sRed_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void sRed_Logic::RedPoint_Talent(bool isShow) { Show(Btn_Talent_red, isShow); }

void sRed_Logic::RedPoint_Item(bool isShow) { Show(Btn_Item_red, isShow); }

void sRed_Logic::RedPoint_Castle(bool isShow) { Show(Btn_Castle_red, isShow); }
