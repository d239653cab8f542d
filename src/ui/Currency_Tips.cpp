#include "ui/Currency_Tips.h"

#include "core/Data_String.h"
#include "core/IAwardTipsView.h"
#include "core/UI_StringData.h"
#include "core/sRoot_ConfigManger.h"

namespace {

const char* Key(int code) {
  switch (code) {
    case Data_String::type_Gold: return "Currency_Gold";
    case Data_String::type_Gem: return "Currency_Gem";
    case Data_String::type_TalentPoint: return "Currency_Talent";
    default: return nullptr;
  }
}

std::string Language(const std::string& key) { return sRoot_ConfigManger::GetValue(key).value_or(""); }

}  // namespace

std::string Currency_Tips::Name(int code) {
  const char* key = Key(code);
  return key ? Language(key) : "";
}

std::string Currency_Tips::Info(int code) {
  const char* key = Key(code);
  return key ? Language(std::string(key) + "_Info") : "";
}

bool Currency_Tips::Show(int code) {
  const std::string name = Name(code), info = Info(code);
  if (name.empty() || !IAwardTipsView::instance) return false;
  IAwardTipsView::instance->Show_AwardTips(UI_StringData::Panel_Tips, name, info, 0.0f);
  return true;
}
