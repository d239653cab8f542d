#pragma once
// The game-data-changed event as the currencies see it (codes 1 gold, 2 gems,
// 4 talent points). The panel manager registers itself in `instance`; until
// then nobody listens.
class IGameDataChange {
 public:
  virtual ~IGameDataChange() = default;
  // True when at least one view listens to the event.
  virtual bool HasGameDataChangeSubscribers() const = 0;
  virtual void RaiseGameDataChange(int code) = 0;

  static IGameDataChange* instance;
};
