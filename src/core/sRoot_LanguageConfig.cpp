/*
 * Holds the built-in English sentences and hands them out by number. Awake copies the constant
 * list into a map, and must run before the first lookup. Each lookup reads the language code from
 * the save record again, so a changed code applies at once.
 */
#include "core/sRoot_LanguageConfig.h"

#include <utility>

#include "save/sRoot_SaveManager.h"

sRoot_LanguageConfig* sRoot_LanguageConfig::instance = nullptr;

namespace {

// The English texts, in key order, exactly as shown (trailing spaces included).
const std::pair<const char*, const char*> kTexts[] = {
    {"en1", "Not enough money!"},
    {"en2", "Purchase successfully!"},
    {"en3", "Received successfully!"},
    {"en4", "Daily Reward"},
    {"en5", "Next refresh : "},
    {"en6", "Upgrade Successfully! "},
    {"en7", "MaxLevel"},
    {"en8", "Insufficient talent points!"},
    {"en9", "Reset Successfully! "},
    {"en10", "No reset required! "},
    {"en11", "Total talent points required: "},
    {"en12", "TotalPoints: "},
    {"en13", "Dungeons: "},
    {"en14", "Get gold coins: "},
    {"en15", "Unactivated"},
    {"en16", "Get Gem : "},
    {"en17", "Get Exp : "},
    {"en18", "Get Talent Point : "},
    {"en19", "Get Item : "},
    {"en20", "Battle failed, return {0}% of layers!"},
    {"en21", "DEFEATED"},
    {"en22", "VICTORY"},
    {"en23", "CONGRATULATIONS"},
    {"en24", "DUNGEONS IDLE AWARD"},
    {"en25", "Materials not enough！"},
    {"en26", "HighestRecord："},
    {"en27", "More than {0} % of global players"},
};

}  // namespace

sRoot_LanguageConfig::~sRoot_LanguageConfig() {
  if (instance == this) instance = nullptr;
}

void sRoot_LanguageConfig::Awake() {
  instance = this;
  // emplace keeps an existing entry, so without the clear a repeated Awake would leave altered
  // texts in place.
  Dic_LanguageConfig.clear();
  for (const auto& [key, text] : kTexts) Dic_LanguageConfig.emplace(key, text);
}

std::optional<std::string> sRoot_LanguageConfig::Get_LanuageStr(int _id) const {
  const sRoot_SaveManager* save = sRoot_SaveManager::instance;
  const std::string language = save && save->cDataSave ? save->cDataSave->Language : std::string("en");
  // The built-in list has only en keys, so with it another code gives nullopt, with no fallback to
  // English. Number 20 returns its sentence with {0} still unfilled.
  const auto it = Dic_LanguageConfig.find(language + std::to_string(_id));
  if (it == Dic_LanguageConfig.end()) return std::nullopt;
  return it->second;
}
