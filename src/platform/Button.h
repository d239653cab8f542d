#pragma once
// A clickable element. A click is a press and a release over the same
// button while it is interactable; the listeners run in the order added.
#include <functional>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace platform {

class Button : public Component {
 public:
  bool interactable = true;

  // Returns a token for RemoveListener.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int token);
  void RemoveAllListeners();
  std::size_t ListenerCount() const { return listeners_.size(); }
  // Runs the listeners (a listener removed meanwhile still runs this time).
  void Click();

  void ReadProperties(const nlohmann::json& properties) override;

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextToken_ = 1;
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::Button; }
};

template <>
inline constexpr std::uint16_t KindBitOf<Button> = ComponentKind::Button;

}  // namespace platform
