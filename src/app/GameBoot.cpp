#include "app/GameBoot.h"

#include "app/Screen_Semantics.h"

#include "battle/BattleComponents.h"
#include "app/CoreComponents.h"
#include "items/ItemsComponents.h"
#include "platform/Engine.h"
#include "platform/RestartRequest.h"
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

void GameBoot::Request_Restart() { platform::RestartRequest::Raise(); }

bool GameBoot::Restart_Requested() { return platform::RestartRequest::Pending(); }

bool GameBoot::Restart() {
  platform::RestartRequest::Clear();
  platform::Engine::Reset();
  return Start();
}
