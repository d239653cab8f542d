/*
 * Fixes the boot sequence at compile time: each header that __has_include finds sets a BOOT_HAS_
 * macro, and that macro compiles in the matching call further down. Start runs the registrations
 * before it asks for the scene, so the behaviours named by templates are known by the time the
 * scene loads.
 */
#include "core/GameBoot.h"

#include "platform/Log.h"

// Each subsystem registers its own template-named behaviours; one that has
// none yet is simply not called.
#if __has_include("core/CoreComponents.h")
#include "core/CoreComponents.h"
#define BOOT_HAS_CORE 1
#endif
#if __has_include("ui/UiComponents.h")
#include "ui/UiComponents.h"
#define BOOT_HAS_UI 1
#endif
#if __has_include("battle/BattleComponents.h")
#include "battle/BattleComponents.h"
#define BOOT_HAS_BATTLE 1
#endif
#if __has_include("skills/SkillsComponents.h")
#include "skills/SkillsComponents.h"
#define BOOT_HAS_SKILLS 1
#endif
#if __has_include("items/ItemsComponents.h")
#include "items/ItemsComponents.h"
#define BOOT_HAS_ITEMS 1
#endif
#if __has_include("talents/TalentsComponents.h")
#include "talents/TalentsComponents.h"
#define BOOT_HAS_TALENTS 1
#endif
#if __has_include("rewards/RewardsComponents.h")
#include "rewards/RewardsComponents.h"
#define BOOT_HAS_REWARDS 1
#endif
#if __has_include("platform/Scene.h")
#include "platform/Scene.h"
#define BOOT_HAS_SCENE 1
#endif

void GameBoot::RegisterComponents() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a nested call during registration returns at once instead of
  // registering everything twice.
  done = true;
#ifdef BOOT_HAS_CORE
  RegisterCoreComponents();
#endif
#ifdef BOOT_HAS_UI
  RegisterUiComponents();
#endif
#ifdef BOOT_HAS_BATTLE
  RegisterBattleComponents();
#endif
#ifdef BOOT_HAS_SKILLS
  RegisterSkillsComponents();
#endif
#ifdef BOOT_HAS_ITEMS
  RegisterItemsComponents();
#endif
#ifdef BOOT_HAS_TALENTS
  RegisterTalentsComponents();
#endif
#ifdef BOOT_HAS_REWARDS
  RegisterRewardsComponents();
#endif
}

bool GameBoot::Start() {
  RegisterComponents();
#ifdef BOOT_HAS_SCENE
  return platform::Scene::Load("Scenes/Main");
#else
  // Without platform/Scene.h the components are still registered, but each start ends here and
  // reports failure.
  platform::Log::Error("GameBoot: the platform has no scene loader");
  return false;
#endif
}
