#pragma once
// Live monsters: made from a dungeon row's monster columns with battle
// serials, shared rows, skill 4000 and a card; the boss mark of a boss wave;
// kills reported to the board; removal.
#include <map>
#include <memory>

#include "battle/Monster_BaseData.h"
#include "battle/Monster_Data.h"
#include "player/Attribute_BaseData.h"

class Monster_Manager {
 public:
  Monster_Manager();

  // Rows by monster type id, shared by every monster of the type.
  std::map<int, std::shared_ptr<Attribute_BaseData>> data_monster_attribute;
  std::map<int, std::shared_ptr<Monster_BaseData>> data_monsterlist;
  // The live monsters by battle serial.
  std::shared_ptr<Monster_DataMap> battle_monsterList;
  // The monster made last.
  std::shared_ptr<Monster_Data> Monster_battle_Data;
  // The serial counter; the first monster of a run gets 200002.
  int Serialid = 200001;

  // Makes the monster of column "Monster" + _monsterPos of that dungeon and
  // returns the serial it was given. The counter advances even when no monster
  // is made (a column of 0, a type without rows): then nothing lives under the
  // returned serial, so check battle_monsterList.
  int Create_DungeonMonster(int Dungeonid, int _monsterPos);
  // A monster of that type under the next serial, as a saved board had it
  // (the boss mark is the board's to set, as for a dealt one). Returns the
  // serial; check battle_monsterList as for Create_DungeonMonster.
  int Create_SavedMonster(int _monsterid, int _monsterPos);
  // The type's rows, loaded on first use; both null when the tables lack it.
  std::shared_ptr<Monster_BaseData> Get_MonsterRow(int _monsterid);
  std::shared_ptr<Attribute_BaseData> Get_MonsterAttributeRow(int _monsterid);
  // One live monster of the type; nothing for a type id of 0 or less.
  void Create_Monster(int _monsterid, int _pos);
  // A new record under the current serial, entered in battle_monsterList.
  std::shared_ptr<Monster_Data> Get_MonsterBaseData(int MonsterId);
  // Attaches the type's rows, loading them on first use.
  void Get_MonsterAttributeBaseData(Monster_Data& Monster_battle_Data);
  // Hands a monster that is still live and at 0 life to the board.
  void Die_Monster(int monsterid);
  // Tells the buff engine, shrinks the card away and forgets the monster.
  void Destroy_Monster(const std::shared_ptr<Monster_Data>& monster_data);

  static constexpr int MonsterSkillId = 4000;
};
