#pragma once
// The first scene: a JSON file {"nodes": [node, ...]} whose nodes use the
// template format, built under the scene root. Every node is in the tree
// before any Awake runs, so the game root's start-up can find the canvas.
#include <string_view>

namespace platform {

class Scene {
 public:
  // "Scenes/Main". False (logged) when the file is missing, is not valid
  // JSON or has no "nodes" array; a bad node is logged and left out.
  static bool Load(std::string_view path);
};

}  // namespace platform
