#include "skills/OnBuffTargetDestroy.h"

#include <algorithm>

int OnBuffTargetDestroy::Subscribe(Handler handler) {
  const int token = nextToken_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void OnBuffTargetDestroy::Unsubscribe(int token) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [token](const auto& entry) { return entry.first == token; }),
                  handlers_.end());
}

void OnBuffTargetDestroy::Invoke(int id) {
  // A snapshot, so changes made by the handlers wait for the next notice.
  const std::vector<std::pair<int, Handler>> snapshot = handlers_;
  for (const auto& [token, handler] : snapshot) handler(id);
}
