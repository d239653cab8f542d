#pragma once
// A skill cell's cooldown overlay: shown when the cooldown starts, its fill
// following the time left.
#include "platform/Behaviour.h"
#include "skills/ISkillCdView.h"

class sSkill_ShowCd : public platform::Behaviour, public ISkillCdView {
 public:
  void Show_Image(const Skill_Data& _skill_Data) override;
  void Show_SkillCD(const Skill_Data& _skill_Data) override;
};
