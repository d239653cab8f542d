#pragma once
// A handle to one running animation, used to set it up after it is made:
//   Tweens::MoveY(node, 300.0f, 0.8f).SetEase(Ease::OutBack).SetId(node->Name()).OnComplete(fn);
// Tweens start in the next frame, hold only a weak handle to their node and
// end quietly (no completion) when it is gone.
#include <functional>
#include <memory>
#include <string>

#include "platform/Ease.h"

namespace platform {

class Node;
struct TweenData;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenData> data) : data_(std::move(data)) {}

  Tween& SetEase(Ease ease);
  Tween& OnComplete(std::function<void()> done);
  Tween& SetId(std::string id);
  Tween& SetDelay(float seconds);
  // A value tween ends quietly with this node too.
  Tween& LinkTo(Node* node);

  // Jumps to the end and runs the completion (once).
  void Complete();
  // Ends it where it is, without completion.
  void Kill();
  bool IsActive() const;
  const std::string& Id() const;

 private:
  std::shared_ptr<TweenData> data_;
};

}  // namespace platform

#include "platform/Tweens.h"
