/*
 * Maps a currency change code to a language key and opens the message panel with the texts found
 * under it. Show collects the name and description, then passes them to Show_Message, which also
 * takes any other title and text directly. Nothing is stored between calls.
 */
#include "ui/Currency_Tips.h"

#include "core/Data_String.h"
#include "core/IAwardTipsView.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Node.h"
#include "ui/IPanel.h"
#include "ui/Named_Text.h"
#include "ui/UI_Manager.h"

namespace {

const char* Key(int code) {
  switch (code) {
    case Data_String::type_Gold: return "Currency_Gold";
    case Data_String::type_Gem: return "Currency_Gem";
    case Data_String::type_TalentPoint: return "Currency_Talent";
    default: return nullptr;
  }
}


}  // namespace

std::string Currency_Tips::Name(int code) {
  const char* key = Key(code);
  return key ? ui::Named(key) : "";
}

std::string Currency_Tips::Info(int code) {
  const char* key = Key(code);
  // The description sits under the name's key plus a suffix, so code 2 reads "Currency_Gem_Info".
  return key ? ui::Named(std::string(key) + "_Info") : "";
}

bool Currency_Tips::Show(int code) {
  const std::string name = Name(code), info = Info(code);
  // An unknown code or a missing name stops here; a missing description does not.
  if (name.empty() || !IAwardTipsView::instance) return false;
  Show_Message(name, info);
  return true;
}

void Currency_Tips::Show_Message(const std::string& title, const std::string& text) {
  if (!IAwardTipsView::instance) return;
  IAwardTipsView::instance->Show_AwardTips(UI_StringData::Panel_Tips, title, text, 0.0f);
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->ui_manager)
    if (IPanel* panel = sRoot_InitRoot::instance->ui_manager->Get_Panel(UI_StringData::Panel_Tips))
      if (platform::Node* view = panel->View()) view->SetAsLastSibling();
}
