/*
 * Registers the four skill and buff components under the names UI templates use, so each string
 * has to stay equal to the name written there.
 */
#include "skills/SkillsComponents.h"

#include "platform/ComponentRegistry.h"
#include "skills/sBuff_Cell.h"
#include "skills/sBuff_Logic.h"
#include "skills/sSkill_Logic.h"
#include "skills/sSkill_ShowCd.h"

void RegisterSkillsComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<sSkill_Logic>("sSkill_Logic");
  ComponentRegistry::Register<sSkill_ShowCd>("sSkill_ShowCd");
  ComponentRegistry::Register<sBuff_Logic>("sBuff_Logic");
  ComponentRegistry::Register<sBuff_Cell>("sBuff_Cell");
}
