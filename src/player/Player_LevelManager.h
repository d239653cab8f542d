#pragma once
// The hero's level and experience: the level table, the per-level base
// attributes, and the grant that turns experience into levels.
#include <map>
#include <memory>
#include <vector>

#include "player/Attribute_BaseData.h"
#include "player/Level_BaseData.h"

class Player_LevelManager {
 public:
  // Reads PlayerLevel and PlayerExp from the save record.
  Player_LevelManager();

  std::map<int, std::shared_ptr<Attribute_BaseData>> data_player_attribute;
  std::map<int, std::shared_ptr<Level_BaseData>> data_levelList;
  // Experience gathered inside the current level.
  int nowLevelExp = 0;
  int nowLevel = 0;
  std::shared_ptr<Attribute_BaseData> attribute_BaseData;
  std::shared_ptr<Level_BaseData> level_BaseData;
  // The current level's base attributes, in `attribute` order.
  std::vector<int> Total_PlayerAttribute = std::vector<int>(9, 0);

  // Grants experience (raised by AddExp talent buffs); levels up to 1000 at
  // most, and at 1000 the experience is only kept.
  void upLevel(int _addexp);
  // The experience of one kill: level x 20 for a table boss (boss > 0), else level x 2 + 5.
  void GetDungeonExp(int boss);
  // Experience needed to leave that level.
  int getNextExp(int _level);

  std::shared_ptr<Attribute_BaseData> Get_PlayerAttribute(int _level);
  // Loads the level's row and refills Total_PlayerAttribute; totals are the caller's.
  std::shared_ptr<Attribute_BaseData> Update_PlayerAttribute(int _level);
  std::vector<int>& AttributePlayer_To_List(std::vector<int>& battle_attributeTemp,
                                            const Attribute_BaseData& attribute_BaseData, int playerNum);

  void Get_PlayerLevel();
  // Writes level and experience into the save record and requests a save.
  void Save_PlayerLevel();
  // Copies level and experience to the hero and its experience bars.
  void Update_PlayerLevel();

  // The cap of one grant's level loop.
  static constexpr int LevelCap = 1000;
};
