/*
 * Creates, looks up, reports and removes the monsters of a run. Creation advances Serialid and
 * then goes through Create_Monster, which checks the tables, files the record in
 * battle_monsterList, marks a boss, asks the monster view for a card and hands over the skill.
 * Die_Monster only reports a fallen monster to the board; Destroy_Monster is what takes it out of
 * the list. The type rows are cached in two maps and shared between monsters, so they must not be
 * changed through one of them.
 */
#include "battle/Monster_Manager.h"

#include <string>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "battle/IBattleCardView.h"
#include "battle/IMonsterView.h"
#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Log.h"
#include "save/Game_Statistics.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"

namespace {
// Whether the table has a data row with that id (the loader would fill a missing one with zeros).
bool HasRow(std::string_view table, int id) {
  const sRoot_ConfigManger* config = sRoot_ConfigManger::instance;
  return config && config->HasRow(table, id);
}
}  // namespace

Monster_Manager::Monster_Manager() : battle_monsterList(std::make_shared<Monster_DataMap>()) {}

// _monsterPos picks the column: 2 reads "Monster2" of the dungeon's row. On a new manager the
// first call that finds a value moves Serialid from 200001 to 200002 and returns that.
int Monster_Manager::Create_DungeonMonster(int Dungeonid, int _monsterPos) {
  const std::string column = "Monster" + std::to_string(_monsterPos);
  std::optional<int> monsterid;
  if (Battle_Manager::dungeon_manager) {
    const std::shared_ptr<Dungeon_BaseData> row = Battle_Manager::dungeon_manager->Get_DungeonBaseData(Dungeonid);
    if (row) monsterid = row->Get_IntColumn(column);
  }
  if (!monsterid) return Serialid;
  Serialid += 1;
  if (*monsterid <= 0) {
    platform::Log::Error("Create_DungeonMonster>>dungeon " + std::to_string(Dungeonid) + " " + column +
                         " names no monster; no monster under serial " + std::to_string(Serialid));
    return Serialid;
  }
  Create_Monster(*monsterid, _monsterPos);
  return Serialid;
}

int Monster_Manager::Create_SavedMonster(int _monsterid, int _monsterPos) {
  Serialid += 1;
  Create_Monster(_monsterid, _monsterPos);
  return Serialid;
}

std::shared_ptr<Monster_BaseData> Monster_Manager::Get_MonsterRow(int _monsterid) {
  if (_monsterid <= 0) return nullptr;
  // A type already in the cache skips the table check. Otherwise both tables must have the row
  // before either is loaded, so that no record of zeros gets into the cache.
  if (!data_monsterlist.count(_monsterid) &&
      (!HasRow(Data_String::monster_type, _monsterid) || !HasRow(Data_String::attribute_type, _monsterid)))
    return nullptr;
  auto& rows = Data_GetValue::GetTableData_To_Class(_monsterid, Data_String::monster_type, data_monsterlist,
                                                    std::make_shared<Monster_BaseData>());
  return rows[_monsterid];
}

std::shared_ptr<Attribute_BaseData> Monster_Manager::Get_MonsterAttributeRow(int _monsterid) {
  if (!Get_MonsterRow(_monsterid)) return nullptr;
  auto& rows = Data_GetValue::GetTableData_To_Class(_monsterid, Data_String::attribute_type, data_monster_attribute,
                                                    std::make_shared<Attribute_BaseData>());
  return rows[_monsterid];
}

void Monster_Manager::Create_Monster(int _monsterid, int _pos) {
  if (_monsterid <= 0) return;
  if (!data_monsterlist.count(_monsterid) &&
      (!HasRow(Data_String::monster_type, _monsterid) || !HasRow(Data_String::attribute_type, _monsterid))) {
    // A card without its rows would be a monster of zeros the board cannot fight.
    platform::Log::Error("Create_Monster>>monster " + std::to_string(_monsterid) + " has no row in " +
                         Data_String::monster_type + " or " + Data_String::attribute_type +
                         "; no monster under serial " + std::to_string(Serialid));
    return;
  }
  // From here the record is in battle_monsterList, still with nowlife 0; the view sets its life
  // when it makes the card.
  const std::shared_ptr<Monster_Data> monster = Get_MonsterBaseData(_monsterid);

  IBattleCardView* board = IBattleCardView::intance;
  // One monster per row becomes the boss: the first one made while BossCard is 0. The mark is set
  // before the card is made, so the view can draw it as a boss.
  if (board && board->isBossDungeon == 1 && board->BossCard == 0) {
    platform::Log::Debug(std::to_string(monster->id) + "is boss!");
    monster->isboss = 1;
    board->BossCard = 1;
  }

  platform::NodeRef card;
  if (IMonsterView::instance) card = IMonsterView::instance->Create_MonsterCell(monster, _pos);

  monster->mWeaponList = {MonsterSkillId};
  monster->mSkilldataList.clear();
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  for (int skillid : monster->mWeaponList) {
    // Without a skill manager the list stays empty, and the board then has no strike to cast for
    // this monster.
    if (!root || !root->skill_manager) break;
    std::shared_ptr<Skill_Data> skill = root->skill_manager->Get_SkillBaseData(skillid);
    // One record serves every monster: the newest monster takes it over.
    skill->Ownerid = _monsterid;
    skill->node_sourcer = card;
    monster->mSkilldataList.push_back(skill);
  }
}

std::shared_ptr<Monster_Data> Monster_Manager::Get_MonsterBaseData(int MonsterId) {
  auto monster = std::make_shared<Monster_Data>();
  monster->id = Serialid;
  monster->typeid_ = MonsterId;
  monster->attributeTempList.assign(9, 0);
  Get_MonsterAttributeBaseData(*monster);
  (*battle_monsterList)[monster->id] = monster;
  // Held weakly: the map owns its monsters, and a strong pointer back would keep map and monsters
  // alive in a circle.
  monster->battle_monsterList = battle_monsterList;
  Monster_battle_Data = monster;
  return monster;
}

// The parameter hides the member of the same name, so the rows go to the record passed in.
void Monster_Manager::Get_MonsterAttributeBaseData(Monster_Data& Monster_battle_Data) {
  const int type = Monster_battle_Data.typeid_;
  auto& rows = Data_GetValue::GetTableData_To_Class(type, Data_String::monster_type, data_monsterlist,
                                                    std::make_shared<Monster_BaseData>());
  Monster_battle_Data.monster_basedata = rows[type];
  auto& attributes = Data_GetValue::GetTableData_To_Class(type, Data_String::attribute_type, data_monster_attribute,
                                                          std::make_shared<Attribute_BaseData>());
  Monster_battle_Data.attribute_basedata = attributes[type];
}

// Takes the battle serial, not the type id. Nothing here marks the kill as reported, so a second
// call before the monster is removed would count and reward it again.
void Monster_Manager::Die_Monster(int monsterid) {
  const auto it = battle_monsterList->find(monsterid);
  if (it == battle_monsterList->end() || !it->second || it->second->nowlife > 0) return;
  Game_Statistics::Add(it->second->isboss == 1 ? Stat::BossesKilled : Stat::MonstersKilled);
  if (IBattleCardView::intance) IBattleCardView::intance->Dorp_Monster(it->second);
}

void Monster_Manager::Destroy_Monster(const std::shared_ptr<Monster_Data>& monster_data) {
  if (!monster_data) return;
  // Keep the record alive through the notice and the card's removal.
  const std::shared_ptr<Monster_Data> monster = monster_data;
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  // The buff engine hears the serial while the monster is still listed, so listeners can look it
  // up; erasing comes last for that reason.
  if (root && root->buff_manager) root->buff_manager->mOnBuffTargetDestroy.Invoke(monster->id);
  if (IMonsterView::instance && monster->node_monster) IMonsterView::instance->DestroyMonsterCell(monster->node_monster);
  battle_monsterList->erase(monster->id);
}
