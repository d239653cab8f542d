#pragma once
// The real game, booted headless, with helpers to reach the talent, shop,
// daily and gem-pack screens through taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sRoot_InitRoot.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "support/GameHarness.h"
#include "ui/sRoot_MsgTip.h"

namespace rewardview {

inline constexpr const char* kStart = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
inline constexpr const char* kTalent = "Canvas/UI_Dynamic/Panel_Talent";
inline constexpr const char* kTalentTips = "Canvas/UI_Tips/Panel_TalentTips";
inline constexpr const char* kRecharge = "Canvas/UI_Dynamic/Panel_Recharge";
inline constexpr const char* kCastle = "Canvas/UI_Dynamic/Panel_Castle";
inline constexpr const char* kShop = "Canvas/UI_Dynamic/Panel_Castle/Panel_Shop";
inline constexpr const char* kDaily = "Canvas/UI_Dynamic/Panel_Castle/Panel_Daily";

// Bottom tabs: 0 castle, 1 talents, 2 battle, 3 items, 4 gems.
inline std::string Tab(int i) { return "Canvas/UI_Tips/Panel_Com/ComButtonList/Button" + std::to_string(i); }

inline Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }

// The plain texts of the toasts now on screen, oldest first.
inline std::vector<std::string> Toasts() {
  std::vector<std::string> texts;
  if (!sRoot_MsgTip::instance) return texts;
  for (const platform::NodeRef& toast : sRoot_MsgTip::instance->tipslist) {
    platform::Node* n = toast.get();
    if (!n) continue;
    std::string text;
    for (platform::Label* label : n->GetComponentsInChildren<platform::Label>(false)) text += label->PlainText();
    texts.push_back(text);
  }
  return texts;
}

// Boots, leaves the login panel and lets the opening animations end.
inline void Login(GameHarness& h) {
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(0.5);
}

inline void Open(GameHarness& h, int tab) {
  ASSERT_TRUE(h.Tap(Tab(tab)));
  h.Advance(0.5);
}

}  // namespace rewardview
