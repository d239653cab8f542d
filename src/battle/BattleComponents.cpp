/*
 * Registers each battle view class under a text name, through which the registry can tell them
 * apart.
 */
#include "battle/BattleComponents.h"

#include "battle/sBattleCard_Logic.h"
#include "battle/sBattle_Slider.h"
#include "battle/sGuide_Logic.h"
#include "battle/sMonster_Logic.h"
#include "battle/sPlayer_Logic.h"
#include "battle/sPlayer_Power.h"
#include "battle/sPlayer_Slider.h"
#include "platform/ComponentRegistry.h"

void RegisterBattleComponents() {
  using platform::ComponentRegistry;
  // The compiler does not tie the string to the class: after renaming a class, its string still
  // holds the old name that templates may use.
  ComponentRegistry::Register<sBattleCard_Logic>("sBattleCard_Logic");
  ComponentRegistry::Register<sMonster_Logic>("sMonster_Logic");
  ComponentRegistry::Register<sPlayer_Logic>("sPlayer_Logic");
  ComponentRegistry::Register<sBattle_Slider>("sBattle_Slider");
  ComponentRegistry::Register<sPlayer_Slider>("sPlayer_Slider");
  ComponentRegistry::Register<sPlayer_Power>("sPlayer_Power");
  ComponentRegistry::Register<sGuide_Logic>("sGuide_Logic");
}
