#pragma once
// A skill cell's cooldown display as the cooldown sees it.
struct Skill_Data;

class ISkillCdView {
 public:
  virtual ~ISkillCdView() = default;
  // Shows the cooldown overlay (node_CoolImage).
  virtual void Show_Image(const Skill_Data& _skill_Data) = 0;
  // Sets the overlay's fill to coolRemain / coolTime.
  virtual void Show_SkillCD(const Skill_Data& _skill_Data) = 0;
};
