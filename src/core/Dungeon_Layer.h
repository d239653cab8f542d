#pragma once
// The layer number the player reads for a dungeon id. The battle header shows
// the dungeon row's scene number, which the tables number from 1 (id 9000000
// is layer 1); every other screen (backups, statistics, the castle, import
// messages) names a layer the same way. The rules' own texts that show the
// id's place (the record line) keep theirs.
class Dungeon_Layer {
 public:
  static constexpr int Shown(int dungeonId) { return dungeonId % 100000 + 1; }
};
