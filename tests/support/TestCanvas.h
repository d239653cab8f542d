#pragma once
// What the first scene gives the panel manager to find: the canvas with its
// three layers (dynamic, battle, tips) at the reference size, and the camera.
namespace platform {
class Node;
}

class TestCanvas {
 public:
  // The canvas node, under the engine's root.
  static platform::Node* Create();
};
