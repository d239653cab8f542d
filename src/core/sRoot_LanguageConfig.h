#pragma once
// The built-in text table: player-facing sentences by number, keyed by the
// save record's language code plus the number ("en" and 14 give "en14").
#include <map>
#include <optional>
#include <string>

#include "platform/Behaviour.h"

class sRoot_LanguageConfig : public platform::Behaviour {
 public:
  static sRoot_LanguageConfig* instance;

  std::map<std::string, std::string> Dic_LanguageConfig;

  ~sRoot_LanguageConfig() override;

  // Creation step: publishes `instance` and fills the table.
  void Awake() override;

  // The text under Language + _id; nullopt when there is none. Uses "en" when
  // no save service runs (unit tests).
  std::optional<std::string> Get_LanuageStr(int _id) const;
};
