#include "battle/Dungeon_Manager.h"

#include <iterator>
#include <string>

#include "battle/Auto_Fight.h"
#include "battle/Battle_Manager.h"
#include "battle/IBattleCardView.h"
#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/IAwardTipsView.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "core/Dungeon_Layer.h"
#include "player/FloatToInt.h"
#include "player/Player_Manager.h"
#include "save/Game_Statistics.h"
#include "save/sRoot_SaveManager.h"
#include "ui/View_Kit.h"

namespace {
using ui::Text;
}  // namespace

Dungeon_Manager::Dungeon_Manager() {
  Get_DungeonSaveDave();
  // Statistics written before they counted layers as the header names them
  // were one lower; the save's own record sets them right at once.
  if (sRoot_SaveManager::instance) Game_Statistics::Reach(Stat::DeepestLayer, Dungeon_Layer::Shown(maxdungeon));
}

void Dungeon_Manager::Get_DungeonSaveDave() {
  if (!sRoot_SaveManager::instance) return;
  const Save_Data& save = *sRoot_SaveManager::instance->cDataSave;
  nowdungeon = save.NowDungeon;
  maxdungeon = save.MaxDungeon;
}

std::shared_ptr<Dungeon_BaseData> Dungeon_Manager::Get_DungeonBaseData(int Dungeonid) {
  if (const auto it = data_dungeonlist.find(Dungeonid); it != data_dungeonlist.end()) return it->second;
  // Every layer has its own row, up to 20,000 of them; kept for the whole run they grew the heap by about
  // 200 bytes a layer for as long as the descent went on. Rows never change, so one dropped here is read
  // again, equal, should a defeat lead back to it.
  if (data_dungeonlist.size() >= RowsKeptMax) Trim_DungeonRows();
  auto& rows = Data_GetValue::GetTableData_To_Class(Dungeonid, Data_String::dungeon_type, data_dungeonlist,
                                                    std::make_shared<Dungeon_BaseData>());
  return rows[Dungeonid];
}

void Dungeon_Manager::Trim_DungeonRows() {
  // The board deals a few layers ahead of the current one; those behind are not asked for again
  // until a defeat sends the hero back.
  constexpr int Ahead = static_cast<int>(RowsKeptMax / 2);
  for (auto it = data_dungeonlist.begin(); it != data_dungeonlist.end();) {
    const bool keep = it->first == maxdungeon || (it->first >= nowdungeon && it->first < nowdungeon + Ahead);
    it = keep ? std::next(it) : data_dungeonlist.erase(it);
  }
}

void Dungeon_Manager::Next_Dungeon() {
  nowdungeon += 1;
  if (nowdungeon > maxdungeon) maxdungeon = nowdungeon;
  Game_Statistics::Reach(Stat::DeepestLayer, Dungeon_Layer::Shown(nowdungeon));
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->battle_manager) root->battle_manager->RecoverByTrun(0);
  Save_DungeonDave();
}

void Dungeon_Manager::Failed_Dungeon() {
  Game_Statistics::Add(Stat::Defeats);
  const float kept = static_cast<float>(nowdungeon - FirstDungeon) * 0.7f;
  nowdungeon = FirstDungeon + FloatToInt(kept);
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->player_manager) root->player_manager->Reset_PlayerBattleData();
  Save_DungeonDave();
  if (IBattleCardView* board = IBattleCardView::intance) {
    board->Clear_CardList();
    board->InitCreate_CardList();
  }
  std::string content = Text(20);
  for (auto at = content.find("{0}"); at != std::string::npos; at = content.find("{0}", at + 2))
    content.replace(at, 3, "30");
  if (!defeatNote.empty()) content += "\n" + defeatNote;
  defeatNote.clear();
  // A defeat ends auto-fight; the panel says so.
  if (Auto_Fight::On()) {
    Auto_Fight::Stop("Auto-fight stopped: the hero was defeated.");
    content += "\nAuto-fight stopped.";
  }
  if (IAwardTipsView::instance)
    IAwardTipsView::instance->Show_AwardTips(UI_StringData::Panel_Tips, Text(21), content, 0.5f);
}

void Dungeon_Manager::Is_FailedOrNextWave() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  const bool dead = root && root->player_manager && root->player_manager->Player_battle_Data &&
                    root->player_manager->Player_battle_Data->nowlife <= 0;
  if (dead)
    Failed_Dungeon();
  else if (IBattleCardView::intance)
    IBattleCardView::intance->Next_Wave();
}

void Dungeon_Manager::Save_DungeonDave() {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& save = *sRoot_SaveManager::instance->cDataSave;
  save.NowDungeon = nowdungeon;
  save.MaxDungeon = maxdungeon;
  sRoot_SaveManager::instance->Save_SaveData(sRoot_SaveManager::instance->cDataSave);
}
