#include "app/GameBoot.h"

#include "app/Screen_Semantics.h"
#include "core/sRoot_InitRoot.h"

#include "battle/BattleComponents.h"
#include "app/CoreComponents.h"
#include "items/ItemsComponents.h"
#include "platform/Engine.h"
#include "platform/Motion.h"
#include "platform/RestartRequest.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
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
  if (!Begin()) return false;
  while (Step()) {
  }
  return true;
}

bool GameBoot::Begin() {
  RegisterComponents();
  Screen_Semantics::Install();
  sRoot_InitRoot::Hold_Start(true);
  const bool loaded = platform::Scene::Load("Scenes/Main");
  sRoot_InitRoot::Hold_Start(false);
  return loaded;
}

bool GameBoot::Step() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  return root && root->Start_Next() && !root->Started();
}

int GameBoot::StepsDone() { return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->Start_Done() : 0; }

int GameBoot::StepsTotal() { return sRoot_InitRoot::Start_Steps(); }

void GameBoot::Request_Restart() { platform::RestartRequest::Raise(); }

bool GameBoot::Restart_Requested() { return platform::RestartRequest::Pending(); }

bool GameBoot::Restart() {
  platform::RestartRequest::Clear();
  // The page told these once, before the first start: the screen's shape, the
  // device's motion preference and the entry point's frame limit belong to the
  // device, not to the game, and the fresh engine keeps them.
  const float height = platform::Screen::Height(), safeTop = platform::Screen::SafeTop(),
              safeBottom = platform::Screen::SafeBottom();
  const bool reducedMotion = platform::Motion::SystemPrefersReduced();
  const double maxFrame = platform::Engine::MaxFrameSeconds();
  platform::Engine::Reset();
  platform::Screen::Set(height, safeTop, safeBottom);
  platform::Motion::SetSystemPreference(reducedMotion);
  platform::Engine::SetMaxFrameSeconds(maxFrame);
  return Start();
}
