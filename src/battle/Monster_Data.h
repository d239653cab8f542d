#pragma once
// One live monster: its serial (also its card node's name and battle id), its
// shared rows, life, skill and card views.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Monster_BaseData.h"
#include "platform/NodeRef.h"
#include "player/Attribute_BaseData.h"

class IMonsterView;
class IBattleSliderView;
struct Monster_Data;
struct Skill_Data;

using Monster_DataMap = std::map<int, std::shared_ptr<Monster_Data>>;

struct Monster_Data {
  // Battle serial, unique in the run.
  int id = 0;
  // The monster type id (`typeid` itself is a C++ keyword).
  int typeid_ = 0;
  // Run-time boss mark; the damage rules read it, the experience rule reads the row's.
  int isboss = 0;
  std::string tag;
  std::shared_ptr<Monster_BaseData> monster_basedata;
  int nowlife = 0;
  std::weak_ptr<Monster_DataMap> battle_monsterList;
  platform::NodeRef node_monster;
  IMonsterView* monster_Logic = nullptr;
  // Only valid while node_battle_Slider exists.
  IBattleSliderView* battle_Slider = nullptr;
  // Shared by every monster of the type; read-only after loading.
  std::shared_ptr<Attribute_BaseData> attribute_basedata;
  std::vector<int> attributeTempList = std::vector<int>(9, 0);
  std::vector<int> mWeaponList;
  std::vector<std::shared_ptr<Skill_Data>> mSkilldataList;
  float nowQi = 0.0f;
  float qiCast = 0.0f;
  platform::NodeRef node_battle_Slider;

  IBattleSliderView* Get_BattleSlider() const { return node_battle_Slider ? battle_Slider : nullptr; }
};
