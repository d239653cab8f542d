#pragma once
// Resolves every hit between the hero and a monster (dodge, critical, buff
// bonus, defence, life steal) and every heal of the hero, and hands deaths on.
#include <memory>
#include <vector>

class Monster_Manager;
class Skill_Manager;
class Buff_Manager;
class Dungeon_Manager;
class IBattleSliderView;
struct Buff_Data;
struct Player_Data;

class Battle_Manager {
 public:
  // Seeds the shared generator from the clock and makes the dungeon manager.
  Battle_Manager();
  ~Battle_Manager();
  Battle_Manager(const Battle_Manager&) = delete;
  Battle_Manager& operator=(const Battle_Manager&) = delete;

  static std::shared_ptr<Monster_Manager> monster_manager;
  static std::shared_ptr<Skill_Manager> skill_manager;
  static std::shared_ptr<Buff_Manager> buff_manager;
  // Owned here and reached only through this field.
  static std::shared_ptr<Dungeon_Manager> dungeon_manager;

  // The operands of the hit being resolved.
  float attack_Value = 0.0f;
  float dodge_Value = 0.0f;
  float defense_Value = 0.0f;
  float life_Value = 0.0f;
  float critical_Value = 0.0f;
  float critical_dmg_Value = 0.0f;
  IBattleSliderView* battle_Slider = nullptr;
  // The delivering buff's bonus; kept until the next hit that brings a buff.
  float buff_damageValue = 0.0f;
  float buff_damagePrecent = 0.0f;
  // 1 once the battle has started this run.
  int state = 0;

  // Once per run: totals, the hero's card and skill cells.
  void Battle_Start();
  // One hit. Attacker ids up to PlayerMaxID are the hero. Returns (new life,
  // damage, critical flag, dodge flag), or an empty list when a fighter is
  // missing or already at 0 life.
  std::vector<int> Battle_Damage(int _attacker_ID, int _defenser_ID, const std::shared_ptr<Buff_Data>& _buff_Data);
  std::vector<int>& Calculation_Damage(std::vector<int>& Battle_Damage);
  // The hero's life steal for one hit it dealt (dodged or not); returns the life stolen.
  int Calculation_Recover(const std::vector<int>& Battle_Damage, Player_Data& player_Data);
  // Heals the hero by a flat amount.
  void Cure(int RecoverLife);
  // Heals _life per mille of Maxlife, or the recover attribute when _life is 0.
  void RecoverByTrun(int _life);
 private:
  Dungeon_Manager* ownDungeon_ = nullptr;
};
