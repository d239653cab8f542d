#pragma once
// What the player feels on top of the rules: a flash on a struck card, a
// reward flying to its counter, a level-up banner, the first-fight hint. The
// feedback service registers itself in `instance`; while it is null nothing
// extra is shown. None of it changes a rule or a timing of the game.
#include <cstdint>

namespace platform {
class Node;
}

class IFeedbackView {
 public:
  virtual ~IFeedbackView() = default;
  // A card (monster or hero) took a hit.
  virtual void Struck(platform::Node* card) = 0;
  // A monster fell on this card and paid gold (and gems, for a boss).
  virtual void Killed(platform::Node* card, std::int64_t gold, std::int64_t gems) = 0;
  // The hero reached this level.
  virtual void LevelUp(int level) = 0;

  static inline IFeedbackView* instance = nullptr;
};
