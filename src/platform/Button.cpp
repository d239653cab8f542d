/*
 * Keeps listeners as pairs of token and function, in the order added, and runs them on a click.
 */
#include "platform/Button.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"
#include "platform/Node.h"

namespace platform {

int Button::AddListener(std::function<void()> listener) {
  // Tokens count up and are not reused after a removal, so an old token cannot remove a newer
  // listener.
  const int token = nextToken_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

void Button::RemoveListener(int token) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [token](const auto& l) { return l.first == token; }),
                   listeners_.end());
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
  // A copy: a listener may add or remove listeners, or destroy the button.
  const auto listeners = listeners_;
  // Calling an empty std::function would throw, so those are skipped.
  for (const auto& [token, listener] : listeners)
    if (listener) listener();
}

void Button::ReadProperties(const nlohmann::json& p) { JsonFields::Read(p, "interactable", interactable); }

}  // namespace platform
