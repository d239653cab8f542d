#pragma once
// What the game's screens mean to a screen reader: the names, roles and
// states the platform's semantic layer cannot read from labels alone (a
// monster card's life and threat, an offer's item and price, the tabs, the
// dialogs, the counters), and the sentences a sighted player would notice.
#include <string>

namespace platform {
class Node;
struct SemanticItem;
}  // namespace platform

class UI_Semantics {
 public:
  // Makes this the platform's one describer (again after a restart).
  static void Install();
  static void Describe(platform::SemanticItem& item);
  // A card of the board as it is read: "Cellar Brute, life 165 of 165", an
  // event card as what it does and what it costs.
  static std::string CardName(const platform::Node* card);
};
