#include "app/GameBoot.h"

#include "app/Screen_Semantics.h"

#include "battle/BattleComponents.h"
#include "app/CoreComponents.h"
#include "items/ItemsComponents.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "rewards/RewardsComponents.h"
#include "skills/SkillsComponents.h"
#include "talents/TalentsComponents.h"
#include "ui/UiComponents.h"

void GameBoot::RegisterComponents() {
  // Each subsystem registers the behaviours its templates name.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreComponents();
  RegisterUiComponents();
  RegisterBattleComponents();
  RegisterSkillsComponents();
  RegisterItemsComponents();
  RegisterTalentsComponents();
  RegisterRewardsComponents();
}

bool GameBoot::Start() {
  RegisterComponents();
  Screen_Semantics::Install();
  return platform::Scene::Load("Scenes/Main");
}

namespace {
bool restartRequested = false;
}

void GameBoot::Request_Restart() {
  static const bool hooked = [] {
    platform::Engine::AddResetHook([] { restartRequested = false; });
    return true;
  }();
  (void)hooked;
  restartRequested = true;
}

bool GameBoot::Restart_Requested() { return restartRequested; }

bool GameBoot::Restart() {
  restartRequested = false;
  platform::Engine::Reset();
  return Start();
}
