#pragma once
// What the hero's skills need of the skill view: a button cell per skill. The
// view registers itself in `instance`; while it is null no cell is made.
#include <memory>

struct Skill_Data;

class ISkillView {
 public:
  virtual ~ISkillView() = default;
  // Makes the cell of the hero skill at weapon-list position _pos (from 0).
  virtual void Create_SkillCell(const std::shared_ptr<Skill_Data>& _skill_Data, int _pos) = 0;

  static inline ISkillView* instance = nullptr;
};
