#pragma once
// What the game's screens mean to a screen reader: the names, roles and
// states the platform's semantic layer cannot read from labels alone (a
// monster card's life and threat, an offer's item and price, the tabs, the
// dialogs, the counters), and the sentences a sighted player would notice.
namespace platform {
struct SemanticItem;
}  // namespace platform

class Screen_Semantics {
 public:
  // Makes this the platform's one describer (again after a restart).
  static void Install();
  static void Describe(platform::SemanticItem& item);
};
