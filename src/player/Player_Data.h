#pragma once
// The hero's battle record: life, skills, total attributes and its views.
// Exactly one exists, with id 1.
#include <map>
#include <memory>
#include <vector>

#include "platform/NodeRef.h"
#include "player/Attribute_BaseData.h"
#include "player/Player_BaseData.h"

class IPlayerView;
class IBattleSliderView;
class IPlayerSliderView;
struct Player_Data;

using Player_DataMap = std::map<int, std::shared_ptr<Player_Data>>;

struct Player_Data {
  int id = 1;
  int level = 0;
  int nowExp = 0;
  std::shared_ptr<Player_BaseData> player_basedata;
  // The hero's current totals; every life and damage rule reads them here.
  std::shared_ptr<Attribute_BaseData> attribute_basedata;
  std::vector<int> attributeTempList = std::vector<int>(7, 0);
  // The manager's player map this record sits in.
  std::weak_ptr<Player_DataMap> battle_playerList;
  // Battle skill ids in cell order; the very list the save record holds.
  std::shared_ptr<std::vector<int>> Player_WeaponList;
  float nowQi = 0.0f;
  float qiCast = 0.0f;
  int nowlife = 0;
  // Captured when the card is made or the battle data reset; the base of per-mille heals.
  int Maxlife = 0;

  platform::NodeRef node_player;
  IPlayerView* player_Logic = nullptr;
  // Views on nodes of their own; each is only valid while its node exists.
  IBattleSliderView* battle_Slider = nullptr;
  platform::NodeRef node_battle_Slider;
  IPlayerSliderView* battle_expSlider = nullptr;
  platform::NodeRef node_expSlider;
  IPlayerSliderView* battle_ItemExpSlider = nullptr;
  platform::NodeRef node_ItemExpSlider;

  // The views above, or null when not made yet or gone.
  IBattleSliderView* Get_BattleSlider() const { return node_battle_Slider ? battle_Slider : nullptr; }
  IPlayerSliderView* Get_ExpSlider() const { return node_expSlider ? battle_expSlider : nullptr; }
  IPlayerSliderView* Get_ItemExpSlider() const { return node_ItemExpSlider ? battle_ItemExpSlider : nullptr; }
};
