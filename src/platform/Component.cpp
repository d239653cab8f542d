/*
 * Gives the base class its destructor and a ReadProperties that ignores its input.
 */
#include "platform/Component.h"

namespace platform {

Component::~Component() = default;

void Component::ReadProperties(const nlohmann::json&) {}

}  // namespace platform
