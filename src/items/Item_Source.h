#pragma once
// Where the player can get an item, read from the tables themselves (drops,
// nested drops, boxes, the shop's stock, the daily track), so the answer stays
// true whenever the content changes.
#include <string>
#include <vector>

class Item_Source {
 public:
  // The places in the player's words, most common first: "treasure cards",
  // "bosses", "monsters", "the shop", "daily rewards", then boxes by name.
  static std::vector<std::string> Sources(int itemId);
  // One sentence: "Found in treasure cards, bosses and the shop." (or that it
  // drops nowhere yet).
  static std::string Sentence(int itemId);
};
