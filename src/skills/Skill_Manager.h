#pragma once
// Skills: one runtime record per skill id for the whole run, casting (which
// hands the skill's buffs to the buff engine) and the 0.1 s cooldown steps.
#include <map>
#include <memory>

#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "skills/Skill_BaseData.h"
#include "skills/Skill_Data.h"

class Skill_Manager {
 public:
  ~Skill_Manager();

  std::map<int, std::shared_ptr<Skill_BaseData>> data_skillList;
  // Records of every kind but game skills.
  std::map<int, std::shared_ptr<Skill_Data>> battle_skillList;
  // Records of game skills (skilltype 1), owned by talents and never cast.
  std::map<int, std::shared_ptr<Skill_Data>> game_skillList;

  // The node cooldowns count down on. Unset, they run on the game root's node;
  // tests set one before the root exists.
  static platform::NodeRef OwnerNode;

  // The record of the id, made on first request. Asking twice gives the same record.
  std::shared_ptr<Skill_Data> Get_SkillBaseData(int skillid);
  // Casts now: applies the buffs, then starts the cooldown. The caller makes
  // sure the skill is not cooling down.
  void Spell_Skill(const std::shared_ptr<Skill_Data>& skill_Data);
  // The cooldown in milliseconds a cast of this row starts, for a caster of
  // this attack speed (only hit skills heed it).
  static float CoolTime_Of(const Skill_BaseData& row, int casterSpeed);
  // The cooldown: 100 ms less every 0.1 s until none is left.
  static platform::Routine CoolTimeDown(std::shared_ptr<Skill_Data> skill_data);
  // Fills buffidlist and data_buffidlist from the row's five buff slots.
  void Get_SkillBuffId(Skill_Data& _skill_Data);
};
