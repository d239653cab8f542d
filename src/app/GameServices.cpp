/*
 * Builds the configuration, save and text services in that order, keeps them in one static holder
 * and gives the root a new Money. Start() calls Stop() first, so a second Start() replaces the
 * earlier set.
 */
#include "app/GameServices.h"

#include <memory>

#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_InitRoot.h"
#include "core/sRoot_LanguageConfig.h"
#include "platform/Resources.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"

namespace {

struct Started {
  std::unique_ptr<sRoot_ConfigManger> config;
  std::unique_ptr<sRoot_SaveManager> save;
  std::unique_ptr<sRoot_LanguageConfig> language;
};

Started& State() {
  static Started started;
  return started;
}

}  // namespace

void GameServices::Start(platform::Node*) {
  Stop();
  // Fixture setups rarely care about the language file; an empty one lets the tables load.
  if (!platform::Resources::Exists("Config/xml/Config")) platform::Resources::Override("Config/xml/Config", "<ROOT/>");
  Started& s = State();
  s.config = std::make_unique<sRoot_ConfigManger>();
  // Awake() is called by hand, each time before the next service is made, so a later service finds
  // the earlier ones ready.
  s.config->Awake();
  s.save = std::make_unique<sRoot_SaveManager>();
  s.save->Awake();
  s.language = std::make_unique<sRoot_LanguageConfig>();
  s.language->Awake();
  sRoot_InitRoot::money = std::make_shared<Money>();
}

void GameServices::Stop() {
  Started& s = State();
  // Services go in the reverse order of their making, and the root's class-wide state is reset
  // last.
  s.language.reset();
  s.save.reset();
  s.config.reset();
  sRoot_InitRoot::ResetForTests();
}
