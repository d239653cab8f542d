#pragma once
// The hero: its battle record, life, battle skills and card, and the level
// manager that owns its level and experience.
#include <map>
#include <memory>

#include "player/Player_BaseData.h"
#include "player/Player_Data.h"
#include "player/Player_LevelManager.h"

class Player_Manager {
 public:
  // Builds the hero from the save record; a new game's hero owns skill 4004.
  Player_Manager();

  std::map<int, std::shared_ptr<Player_BaseData>> data_playerList;
  // The hero under key 1 and nothing else.
  std::shared_ptr<Player_DataMap> battle_playerList;
  std::shared_ptr<Player_Data> Player_battle_Data;
  std::shared_ptr<Player_LevelManager> player_LevelManager;
  // The life last set, or loaded from the save.
  int Nowlife = 0;
  int Maxlife = 0;

  // 0 means full life; clamped to the attribute life. Returns the life set.
  int Set_NowLife(int _NowLife);
  // Full life and a full life bar after a lost dungeon; does not touch the save. Returns 1.
  int Reset_PlayerBattleData();
  // The hero's card on the battle board (once per run).
  void Create_Player();
  // A skill cell for each battle skill of the hero.
  void Create_BattleSkill();
  // Appends a battle skill and writes the hero's fields into the save record.
  void Add_PlayerSkill(int _skillid);

  void Init_PlayerData();
  void Init_Skill();
  void Get_PlayerSaveData();
  // Writes List_PlayerWeapon and PlayerNowLife into the save record (no save request).
  void Save_PlayerData();

  static constexpr int FirstSkillId = 4004;
};
