#pragma once
// A per-view switch for pointer input: while blocking, neither the node nor
// anything below it can be hit by the pointer (it passes through).
#include "platform/Component.h"

namespace platform {

class InputBlocker : public Component {
 public:
  bool blocking = true;

  void ReadProperties(const nlohmann::json& properties) override;
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::InputBlocker; }
};

template <>
inline constexpr std::uint16_t KindBitOf<InputBlocker> = ComponentKind::InputBlocker;

}  // namespace platform
