/*
 * Builds the daily reward panel and passes its taps on. OnCreate attaches sDaily_Logic to the view
 * and hands it the claim button, the count label and the day cells, which it fills and marks from
 * then on. A claim goes through Daily_Manager first, and the view is marked only once that has
 * accepted it.
 */
#include "rewards/cPanel_Daily.h"

#include <vector>

#include "core/Data_String.h"
#include "core/IMsgTipView.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Node.h"
#include "rewards/Daily_Manager.h"
#include "rewards/sDaily_Logic.h"
#include "ui/UIEvent.h"
#include "ui/UI_Manager.h"

void cPanel_Daily::OnCreate() {
  IPanel::OnCreate();
  platform::Node* view = View();
  if (!view) return;
  if (!uitool) uitool = std::make_shared<UI_Tool>(view);
  daily_logic = uitool->GetOrAddComponent<sDaily_Logic>();
  if (auto* routing = uitool->GetOrAddComponent<UIEvent>())
    routing->onDailyCell = [](int id) {
      if (sDaily_Logic::instance) sDaily_Logic::instance->ShowAwardTips(id);
    };
  Buttons();
  Bind_Button("Button_Back", [this] { Button_Back(); });
  Bind_Button("Button_Receive", [this] { Button_Receive(); });
  if (!daily_logic) return;
  // The button and the count label must be handed over before Init_DailyAwardList, which may
  // disable the one and writes the other at once.
  if (platform::Node* receive = view->FindByName("Button_Receive")) daily_logic->Button_Received = receive->Ref();
  const std::vector<platform::Node*> cells = uitool->FindChildNodesForTag("DailyCell", Data_String::dailyMaxDay);
  if (platform::Node* dic = view->FindByName("Text_Dic")) {
    Text_Dic = dic->Ref();
    daily_logic->tMP_Text = Text_Dic;
  }
  daily_logic->Init_DailyAwardList(&cells);
}

void cPanel_Daily::Button_Back() {
  if (ui_manager) ui_manager->HideUILv2(name);
}

void cPanel_Daily::Button_Receive() {
  if (!sRoot_InitRoot::instance || !sRoot_InitRoot::instance->daily_manager) return;
  // Only a result of 1 is a claim; any other leaves the button and the marks as they were.
  if (sRoot_InitRoot::instance->daily_manager->Receive_Award() != 1) return;
  if (daily_logic) daily_logic->Received_DailyAward();
  if (IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(3, Data_String::TipType_Default, "");
}
