#pragma once
// One talent at run time: its level, its row, its game skill and the game
// buffs its current level contributes.
#include <memory>
#include <string>
#include <vector>

#include "talents/Talent_BaseData.h"

struct Skill_Data;
struct Buff_Data;

struct Talent_Data {
  int id = 0;
  // 0 = not learned.
  int nowLevel = 0;
  // The icon picture, set by the talent list.
  std::string sprite_icon;
  std::shared_ptr<Talent_BaseData> talent_basedata;
  std::shared_ptr<Skill_Data> talent_skilldata;
  // Null until the game buffs are first made.
  std::shared_ptr<std::vector<std::shared_ptr<Buff_Data>>> SkillBuff_Datalist;
};
