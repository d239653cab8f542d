#include "ui/cPanel_Login.h"

#include "core/sRoot_InitRoot.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "rewards/Idle_Manager.h"
#include "save/Save_Transfer.h"
#include "ui/UI_Manager.h"
#include "ui/sRoot_MsgTip.h"

void cPanel_Login::OnCreate() {
  IPanel::OnCreate();
  OnEner();
  // A save restored from a rolling backup at this start: said once.
  const std::string notice = Save_Transfer::Take_Notice();
  if (!notice.empty() && sRoot_MsgTip::instance) sRoot_MsgTip::instance->Create_TextToast(notice, 1, 8000);
}

void cPanel_Login::OnEner() {
  IPanel::OnEner();
  Bind_Button("Button_OpenMainPanel", [this] { Button_OpenMainPanel(); });
  if (uitool)
    if (platform::Node* version = uitool->FindChildNode("verText")) {
      verText = version->Ref();
      if (auto* label = version->GetComponent<platform::Label>())
        label->text = std::string("version:") + AppVersion;
    }
}

void cPanel_Login::Button_OpenMainPanel() {
  // One login per run: the offline award must not be paid twice.
  if (loggedIn_) return;
  loggedIn_ = true;
  if (ui_manager) ui_manager->Init_Panel();
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->idle_Manager)
    sRoot_InitRoot::instance->idle_Manager->Login();
}
