#pragma once
// Brings up the configuration, save and text services without the whole root,
// for unit tests and tools, and clears every class-wide instance afterwards.
// Put fixture tables in place first (platform::Resources::Override) and point
// platform::Paths at a temporary data folder.
namespace platform {
class Node;
}

class GameServices {
 public:
  // Attaches sRoot_ConfigManger, sRoot_SaveManager and sRoot_LanguageConfig, in
  // that order, to `node` (to a node of its own when null) and sets
  // sRoot_InitRoot::money to a new Money.
  static void Start(platform::Node* node = nullptr);
  // Destroys what Start made and clears every class-wide instance.
  static void Stop();
};
