#pragma once
// The game-data-changed event: tells the currency bar that a balance moved
// (codes 1 gold, 2 gems, 4 talent points). Handlers get the code.
#include <functional>
#include <utility>
#include <vector>

class GameDataChange_Event {
 public:
  using Handler = std::function<void(int chgType)>;

  // Returns a token for Unsubscribe.
  int Subscribe(Handler handler);
  void Unsubscribe(int token);
  bool HasSubscribers() const { return !handlers_.empty(); }
  // Calls every handler subscribed when the notice starts; a handler that
  // subscribes or unsubscribes meanwhile does not change this notice.
  void Raise(int chgType) const;

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextToken_ = 1;
};
