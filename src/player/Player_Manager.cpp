/*
 * Owns the hero's single battle record and its level manager, and moves life and skills between
 * them, the save record and the views. Construction loads the save, copies the level and prepares
 * attributes and skills. Create_Player and Create_BattleSkill later build the visible cells.
 * Nowlife is the life carried between battles, while the record's nowlife is the one in play. The
 * skill list is one shared object, so a skill added here is also in the save record.
 */
#include "player/Player_Manager.h"

#include <algorithm>

#include "core/sRoot_InitRoot.h"
#include "player/IBattleSliderView.h"
#include "player/IPlayerView.h"
#include "save/sRoot_SaveManager.h"
#include "skills/ISkillView.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"

namespace {
// The pointer is borrowed from the save manager; null means there is nothing to load or store.
Save_Data* Save() { return sRoot_SaveManager::instance ? sRoot_SaveManager::instance->cDataSave.get() : nullptr; }

// Reads the buffed total, which is 0 until UpdateTotal_PlayerAttribute has filled the record.
int AttributeLife(const Player_Data& hero) { return hero.attribute_basedata ? hero.attribute_basedata->life : 0; }
}  // namespace

Player_Manager::Player_Manager()
    : battle_playerList(std::make_shared<Player_DataMap>()),
      Player_battle_Data(std::make_shared<Player_Data>()),
      player_LevelManager(std::make_shared<Player_LevelManager>()) {
  Player_battle_Data->id = 1;
  Get_PlayerSaveData();
  // The level must be copied before Init_PlayerData, which looks up base attributes by it.
  Player_battle_Data->level = player_LevelManager->nowLevel;
  Init_PlayerData();
}

void Player_Manager::Get_PlayerSaveData() {
  if (Save_Data* save = Save()) {
    Nowlife = save->PlayerNowLife;
    Player_battle_Data->Player_WeaponList = save->List_PlayerWeapon;
  }
}

void Player_Manager::Init_PlayerData() {
  Player_Data& hero = *Player_battle_Data;
  hero.player_basedata = std::make_shared<Player_BaseData>();
  hero.player_basedata->icon = "player1";
  hero.attributeTempList.assign(9, 0);
  (*battle_playerList)[hero.id] = Player_battle_Data;
  // The map already owns the hero, so the link back is weak; a shared one would keep both alive
  // forever.
  hero.battle_playerList = battle_playerList;
  hero.attribute_basedata = std::make_shared<Attribute_BaseData>();
  // Fills the level manager's vector only; the hero's own record stays at zero until the totals
  // are computed.
  player_LevelManager->Update_PlayerAttribute(hero.level);
  Init_Skill();
}

void Player_Manager::Init_Skill() {
  Save_Data* save = Save();
  // A saved list counts even when it is empty, so the first skill is given only where no list
  // exists.
  if (save && save->List_PlayerWeapon) {
    Get_PlayerSaveData();
    return;
  }
  Player_battle_Data->Player_WeaponList = std::make_shared<std::vector<int>>();
  Add_PlayerSkill(FirstSkillId);
  Save_PlayerData();
}

void Player_Manager::Add_PlayerSkill(int _skillid) {
  if (!Player_battle_Data->Player_WeaponList) Player_battle_Data->Player_WeaponList = std::make_shared<std::vector<int>>();
  // Appends without a duplicate check; the position in the list becomes the cell index in
  // Create_BattleSkill.
  Player_battle_Data->Player_WeaponList->push_back(_skillid);
  Save_PlayerData();
}

// Updates the save record in memory and does not request a save itself.
void Player_Manager::Save_PlayerData() {
  Save_Data* save = Save();
  if (!save) return;
  save->List_PlayerWeapon = Player_battle_Data->Player_WeaponList;
  save->PlayerNowLife = Player_battle_Data->nowlife;
}

// Passing 0 means full life. With a total of 120, 0 gives 120, 500 is cut to 120 and 80 stays 80.
int Player_Manager::Set_NowLife(int _NowLife) {
  Player_Data& hero = *Player_battle_Data;
  const int life = AttributeLife(hero);
  if (_NowLife == 0) _NowLife = life;
  Nowlife = std::min(life, _NowLife);
  hero.nowlife = Nowlife;
  // The view is refreshed only while the hero's card exists.
  if (IPlayerView::instance && hero.node_player) IPlayerView::instance->updata_PlayerAttritube();
  Save_PlayerData();
  return Nowlife;
}

// Refills the battle record only: Nowlife and the save record keep their values. The slider gets 0
// as its value because that shows a full bar.
int Player_Manager::Reset_PlayerBattleData() {
  Player_Data& hero = *Player_battle_Data;
  hero.nowlife = AttributeLife(hero);
  hero.Maxlife = hero.nowlife;
  if (IBattleSliderView* bar = hero.Get_BattleSlider()) bar->Init_Slider(hero.Maxlife, 0);
  if (IPlayerView::instance && hero.node_player) IPlayerView::instance->updata_PlayerAttritube();
  return 1;
}

void Player_Manager::Create_Player() {
  Player_Data& hero = *Player_battle_Data;
  // Without a level there is no hero to show, so no card is made.
  if (hero.level <= 0) return;
  // Life resumes from the carried value, while the maximum is taken afresh from the current
  // totals.
  hero.nowlife = Nowlife;
  hero.Maxlife = AttributeLife(hero);
  if (IPlayerView::instance) IPlayerView::instance->Create_PlayerCell(Player_battle_Data);
}

void Player_Manager::Create_BattleSkill() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (!root || !root->skill_manager || !Player_battle_Data->Player_WeaponList) return;
  // A copy: a cell made on the way must not disturb the walk.
  const std::vector<int> weapons = *Player_battle_Data->Player_WeaponList;
  for (std::size_t p = 0; p < weapons.size(); ++p) {
    std::shared_ptr<Skill_Data> skill = root->skill_manager->Get_SkillBaseData(weapons[p]);
    // A skipped skill leaves a gap: if the second of three is missing, cells 0 and 2 are made, so
    // cell numbers still match list positions.
    if (!skill) continue;
    skill->Ownerid = Player_battle_Data->id;
    // The owner's id and node are set before the cell is made, so the view receives a complete
    // record; Create_Player should have made the card by then.
    skill->node_sourcer = Player_battle_Data->node_player;
    if (ISkillView::instance) ISkillView::instance->Create_SkillCell(skill, static_cast<int>(p));
  }
}
