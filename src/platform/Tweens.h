#pragma once
// Makes and runs tweens. Move and scale act on local values; punch and shake
// return to where the node was when the tween started.
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/Tween.h"
#include "platform/Vec3.h"

namespace platform {

class Node;

class Tweens {
 public:
  static Tween MoveX(Node* node, float to, float duration);
  static Tween MoveY(Node* node, float to, float duration);
  static Tween MoveZ(Node* node, float to, float duration);
  static Tween Move(Node* node, Vec3 to, float duration);
  static Tween Scale(Node* node, Vec3 to, float duration);
  static Tween Scale(Node* node, float to, float duration);
  // Swings the scale by punch and back, vibrato times, settling at the start.
  static Tween PunchScale(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  // Jitters the position up to strength, vibrato times a second, fading out.
  static Tween ShakePosition(Node* node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f);
  static Tween ShakePosition(Node* node, float duration, float strength = 1.0f, int vibrato = 10,
                             float randomness = 90.0f);
  // Calls setter with a value from from to to.
  static Tween Value(float from, float to, float duration, std::function<void(float)> setter);

  // Every tween with this id jumps to its end and its completion runs once.
  // Returns how many were completed.
  static int CompleteAll(std::string_view id);
  // Ends every tween with this id without completion.
  static int KillAll(std::string_view id);
  static void KillEverything();
  static bool IsTweening(std::string_view id);
  static std::size_t ActiveCount();

  // The engine's frame step.
  static void Update(float dtSeconds);
};

}  // namespace platform
