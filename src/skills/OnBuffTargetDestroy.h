#pragma once
// The target-destroyed notice: carries the battle id of a fighter about to be
// destroyed to every effect instance that listens. Subscribers run in
// subscription order; those present when a notice starts are all called, even
// if one of them unsubscribes (itself or another) on the way.
#include <functional>
#include <utility>
#include <vector>

class OnBuffTargetDestroy {
 public:
  using Handler = std::function<void(int)>;

  // Returns a token for Unsubscribe (never 0).
  int Subscribe(Handler handler);
  void Unsubscribe(int token);
  void Invoke(int id);
  int Count() const { return static_cast<int>(handlers_.size()); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextToken_ = 1;
};
