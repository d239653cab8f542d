#include "ui/GameDataChange_Event.h"

#include <algorithm>

int GameDataChange_Event::Subscribe(Handler handler) {
  const int token = nextToken_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void GameDataChange_Event::Unsubscribe(int token) {
  std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void GameDataChange_Event::Raise(int chgType) const {
  // A copy, so handlers may change the list while it is being called.
  const auto snapshot = handlers_;
  for (const auto& entry : snapshot) entry.second(chgType);
}
