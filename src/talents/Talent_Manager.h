#pragma once
// Talents: loads "talent_type", keeps each talent's level and the two point
// counters in step with the save record, decides upgrades and resets, and
// tells the game buffs which rows a talent's level brings.
#include <map>
#include <memory>

#include "talents/Talent_BaseData.h"
#include "talents/Talent_Data.h"
#include "talents/Talent_GameBuff.h"

class Talent_Manager {
 public:
  // Rows by talent id.
  std::map<int, std::shared_ptr<Talent_BaseData>> data_talentList;
  // Talents by id, in id order.
  std::map<int, std::shared_ptr<Talent_Data>> player_talentList;
  // Level by talent id: the save record's Dic_PlayerTalentList itself.
  std::shared_ptr<std::map<int, int>> point_talentList;
  int UsedTalentPoint = 0;
  int ResidueTalentPoint = 0;
  std::shared_ptr<Talent_GameBuff> talent_gamebuff;

  // Needs the skill and buff managers; builds the game buffs of every learned talent.
  Talent_Manager();

  // 1 levelled up; refusals, checked in this order: 3 too few points spent
  // (UsedTalentPoint < needpoint), 0 at maxlevel, 2 no point left, 5 not
  // enough gold (money x next level), 4 material stack too small (next level units).
  int Upgrade_TalentLevel(const std::shared_ptr<Talent_Data>& _talent_Data);
  // 1 every level back to 0 and every spent point returned, for 200 gems;
  // 0 not enough gems; 2 nothing to reset.
  int Reset_TalentPoint();
  // Adds unspent points and saves.
  void Add_TalentPoint(int _addNum);
  // Copies the counters and levels into the save record, raises the
  // game-data-changed event with code 4 and requests a save.
  void Save_Talent_BaseData();

  void Get_TalentSaveData();
  void Init_Talent();
  void Get_Talent_BaseData();
  // The talent's display buff (element 0 of its skill's data_buffidlist).
  // Mode 1 (start-up): row b1 + nowLevel - 1, b1 below level 2. Mode 3
  // (after an upgrade): the next row from level 2 on, then the game buffs of
  // the new level.
  void Get_NowLevelBuffData(const std::shared_ptr<Talent_Data>& _talent_Data, int isInit);
  void Add_TalentBuff();
};
