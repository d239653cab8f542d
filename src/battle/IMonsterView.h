#pragma once
// What the monster logic needs of the monster view: cards. The view registers
// itself in `instance`; while it is null monsters have no card.
#include <memory>

#include "platform/NodeRef.h"

struct Monster_Data;

class IMonsterView {
 public:
  virtual ~IMonsterView() = default;
  // Makes the card (named after the serial), sets the monster's node_monster,
  // monster_Logic, life bar and nowlife, and returns the card node.
  virtual platform::NodeRef Create_MonsterCell(const std::shared_ptr<Monster_Data>& _monster_Data, int _pos) = 0;
  // Disables the card's button and shrinks it away.
  virtual void DestroyMonsterCell(const platform::NodeRef& node) = 0;

  static inline IMonsterView* instance = nullptr;
};
