/*
 * Turns experience grants into hero levels and passes the result to the systems that depend on
 * them. A grant enters through upLevel, directly or from GetDungeonExp, is raised by the talent
 * buff and then spent level by level against the level table. A gained level refreshes base
 * attributes, totals, life and views in that order. After that, with or without a level, the
 * result is saved and copied to the hero record and its bars. nowLevel and nowLevelExp are the
 * working state; the save record and the hero hold copies.
 */
#include "player/Player_LevelManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "player/Attribute_Manager.h"
#include "core/IFeedbackView.h"
#include "core/IMsgTipView.h"
#include "player/IPlayerSliderView.h"
#include "player/IPlayerView.h"
#include "core/ISoundView.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "save/sRoot_SaveManager.h"
#include "rewards/cAnalytics_Event.h"
#include "talents/Talent_Manager.h"

namespace {
// Narrows to the int range instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int Clamp(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
}  // namespace

Player_LevelManager::Player_LevelManager() { Get_PlayerLevel(); }

// Without a save manager both fields keep their values, which are 0 during construction.
void Player_LevelManager::Get_PlayerLevel() {
  if (!sRoot_SaveManager::instance) return;
  const Save_Data& save = *sRoot_SaveManager::instance->cDataSave;
  nowLevel = save.PlayerLevel;
  nowLevelExp = save.PlayerExp;
}

// Also leaves level_BaseData on the row last asked for. A null row counts as 0 experience needed.
int Player_LevelManager::getNextExp(int _level) {
  auto& cache = Data_GetValue::GetTableData_To_Class(_level, Data_String::player_level, data_levelList,
                                                     std::make_shared<Level_BaseData>());
  level_BaseData = cache[_level];
  return level_BaseData ? level_BaseData->exp : 0;
}

void Player_LevelManager::upLevel(int _addexp) {
  const int amount = Attribute_Manager::Get_GameBuffValue("AddExp", _addexp);
  bool gained = false;
  // 64-bit sums, so a huge grant cannot overflow into a negative level experience.
  const std::int64_t total = static_cast<std::int64_t>(nowLevelExp) + amount;
  // With 80 stored, 200 granted and 100 needed, total is 280 and the else branch runs. 180 remains
  // after the first level; if the next needs 150, a second level follows and 30 is left.
  if (total < getNextExp(nowLevel) || nowLevel >= LevelCap) {
    // At the cap the experience is kept: the level table ends there, and a
    // level beyond it would have no base attributes at all.
    nowLevelExp = Clamp(total);
  } else {
    // Below the cap the first level comes without a test; the loop stops at
    // the cap and leaves the rest in nowLevelExp.
    std::int64_t rest = total - getNextExp(nowLevel);
    nowLevel += 1;
    nowLevelExp = Clamp(rest);
    // A level that needs 0 always passes this test, so the cap check inside is what bounds the
    // loop.
    while (rest >= getNextExp(nowLevel)) {
      if (nowLevel >= LevelCap) break;
      rest -= getNextExp(nowLevel);
      nowLevel += 1;
      nowLevelExp = Clamp(rest);
    }
    gained = true;
  }

  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (gained) {
    // Once per grant, however many levels it crossed.
    if (root && root->talent_manager) {
      root->talent_manager->ResidueTalentPoint += Data_String::AddPointToLevel;
      root->talent_manager->Save_Talent_BaseData();
    }
    // Base attributes come before the totals, and the totals before the life: Set_NowLife(0) fills
    // up to the attribute life, so an earlier call would fill to the old level's maximum.
    Update_PlayerAttribute(nowLevel);
    if (root && root->attribute_manager) root->attribute_manager->UpdateTotal_PlayerAttribute();
    if (root && root->player_manager) root->player_manager->Set_NowLife(0);
    if (IPlayerView::instance) IPlayerView::instance->updata_PlayerAttritube();
    if (ISoundView::instance) ISoundView::instance->AudioPlay_AtPoint("Lev_up");
    if (IFeedbackView::instance) IFeedbackView::instance->LevelUp(nowLevel);
  }

  // Shows the amount after the talent buff, not the _addexp passed in.
  if (IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(17, Data_String::TipType_Default, std::to_string(amount));
  Save_PlayerLevel();
  Update_PlayerLevel();
  if (root && root->cAnalytics_Event) root->cAnalytics_Event->LogEvent_LevelUp();
}

// Uses the level held before the grant: at level 10 a boss gives 200 and any other kill 25, before
// the AddExp buff that upLevel applies.
void Player_LevelManager::GetDungeonExp(int boss) {
  if (boss > 0)
    upLevel(nowLevel * 20);
  else
    upLevel(nowLevel * 2 + 5);
}

std::shared_ptr<Attribute_BaseData> Player_LevelManager::Get_PlayerAttribute(int _level) {
  auto& cache = Data_GetValue::GetTableData_To_Class(_level, Data_String::attribute_type, data_player_attribute,
                                                     std::make_shared<Attribute_BaseData>());
  return cache[_level];
}

// When the level has no row, attribute_BaseData becomes null but Total_PlayerAttribute keeps its
// previous numbers.
std::shared_ptr<Attribute_BaseData> Player_LevelManager::Update_PlayerAttribute(int _level) {
  attribute_BaseData = Get_PlayerAttribute(_level);
  if (attribute_BaseData) AttributePlayer_To_List(Total_PlayerAttribute, *attribute_BaseData, 1);
  return attribute_BaseData;
}

// The attribute_BaseData parameter hides the member of the same name, so only the row passed in is
// converted.
std::vector<int>& Player_LevelManager::AttributePlayer_To_List(std::vector<int>& battle_attributeTemp,
                                                               const Attribute_BaseData& attribute_BaseData,
                                                               int playerNum) {
  (void)playerNum;
  return Attribute_Manager::Attribute_To_List(attribute_BaseData, battle_attributeTemp);
}

void Player_LevelManager::Save_PlayerLevel() {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& save = *sRoot_SaveManager::instance->cDataSave;
  save.PlayerLevel = nowLevel;
  save.PlayerExp = nowLevelExp;
  sRoot_SaveManager::instance->Save_SaveData(sRoot_SaveManager::instance->cDataSave);
}

void Player_LevelManager::Update_PlayerLevel() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  // Before the hero exists this does nothing; the level and experience stay in this manager and
  // the save record.
  if (!root || !root->player_manager || !root->player_manager->Player_battle_Data) return;
  Player_Data& hero = *root->player_manager->Player_battle_Data;
  hero.nowExp = nowLevelExp;
  hero.level = nowLevel;
  if (IPlayerSliderView* bar = hero.Get_ItemExpSlider()) bar->Update_Slider(nowLevel, nowLevelExp);
  if (IPlayerSliderView* bar = hero.Get_ExpSlider()) bar->Update_Slider(nowLevel, nowLevelExp);
}
