#pragma once
// What monsters and dungeons need of the card board. The board registers
// itself in `intance`; while it is null kills and waves reach no board.
#include <memory>

struct Monster_Data;

class IBattleCardView {
 public:
  virtual ~IBattleCardView() = default;

  // 1 once a boss was marked in the current row.
  int BossCard = 0;
  // 1 while the row being dealt belongs to a boss dungeon.
  int isBossDungeon = 0;

  // Kill rewards and the end of the row.
  virtual void Dorp_Monster(const std::shared_ptr<Monster_Data>& monster_Data) = 0;
  virtual void Next_Wave() = 0;
  virtual void Clear_CardList() = 0;
  virtual void InitCreate_CardList() = 0;

  static inline IBattleCardView* intance = nullptr;
};
