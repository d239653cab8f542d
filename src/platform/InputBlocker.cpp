/*
 * Loads the flag that makes ray casts skip a node's whole subtree.
 */
#include "platform/InputBlocker.h"

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"

namespace platform {

void InputBlocker::ReadProperties(const nlohmann::json& p) { JsonFields::Read(p, "blocking", blocking); }

}  // namespace platform
