#pragma once
// The runtime record of one skill id: its row, buff rows, caster and target of
// the current exchange, and its cooldown. One record per id serves every caster.
#include <memory>
#include <vector>

#include "platform/NodeRef.h"
#include "skills/Buff_BaseData.h"
#include "skills/Skill_BaseData.h"

struct Player_Data;
struct Monster_Data;
class ISkillView;
class ISkillCdView;

struct Skill_Data {
  int id = 0;
  // The caster's card node; its name is the caster's battle id.
  platform::NodeRef node_sourcer;
  // The hero skill's button cell.
  platform::NodeRef node_skillcell;
  // Fixed target: when it still exists a cast hits it instead of selecting.
  platform::NodeRef node_formulate;
  ISkillView* skill_Logic = nullptr;
  // The cell's cooldown display; only valid while node_skillcell exists.
  ISkillCdView* sSkill_ShowCd = nullptr;
  bool isshowCD = false;
  // Milliseconds.
  float coolRemain = 0.0f;
  platform::NodeRef node_CoolImage;
  // 1..PlayerMaxID is the player side; a monster skill carries the monster's type id.
  int Ownerid = 0;
  std::vector<int> buffidlist;
  std::vector<std::shared_ptr<Buff_BaseData>> data_buffidlist;
  std::shared_ptr<Skill_BaseData> skill_basedata;
  // The fighters of the current exchange.
  std::shared_ptr<::Player_Data> Player_Data;
  std::shared_ptr<::Monster_Data> Monster_Data;
};
