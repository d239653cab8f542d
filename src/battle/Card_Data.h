#pragma once
// One card on the board: its view, its kind, its monster index and its number.
#include <memory>

#include "platform/NodeRef.h"

struct Monster_Data;

struct Card_Data {
  // The card's view (a monster card's is the monster's card node).
  platform::NodeRef node_Card;
  // Only for monster cards.
  std::shared_ptr<Monster_Data> monster_data;
  // A card_trigger value.
  int triggerType = 0;
  // A monster card takes column "Monster" + pos_card of its dungeon row.
  int pos_card = 0;
  // 300 for a rest card, the bonus of a random-event card, else 0.
  int Value = 0;
  // A taken event card: it stays until its row leaves but takes no more taps.
  bool spent = false;
};
