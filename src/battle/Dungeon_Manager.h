#pragma once
// The hero's place in the descent: the current and record dungeon ids, the
// dungeon rows, one layer deeper per cleared row, 30 % of the layers lost on
// a defeat.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "battle/Dungeon_BaseData.h"

class Dungeon_Manager {
 public:
  // Reads NowDungeon and MaxDungeon from the save record.
  Dungeon_Manager();

  int nowdungeon = FirstDungeon;
  // The record; never decreases.
  int maxdungeon = FirstDungeon;
  // Rows loaded so far, trimmed to the layers near the current one and the record (see Get_DungeonBaseData).
  std::map<int, std::shared_ptr<Dungeon_BaseData>> data_dungeonlist;
  std::map<int, int> offtimeAward;
  // What would have won the lost fight, set as the hero falls; the defeat
  // panel says it under the rules' own line, then it is cleared.
  std::string defeatNote;

  // The row of that layer: from data_dungeonlist, else read from the table and kept there.
  std::shared_ptr<Dungeon_BaseData> Get_DungeonBaseData(int Dungeonid);
  // One layer deeper (raising the record), a heal by the recover attribute, saved.
  void Next_Dungeon();
  // Back by 30 % of the layers gained, full life, saved, a fresh board and the defeat panel.
  void Failed_Dungeon();
  // After a kill or the hero's death: fail when the hero is dead, else end the row.
  void Is_FailedOrNextWave();
  void Get_DungeonSaveDave();
  // Writes both ids into the save record and requests a save.
  void Save_DungeonDave();

  static constexpr int FirstDungeon = 9000000;
  // data_dungeonlist never holds more rows than this.
  static constexpr std::size_t RowsKeptMax = 64;

 private:
  // Keeps the rows of the record and of the current layer and the few ahead of it.
  void Trim_DungeonRows();
};
