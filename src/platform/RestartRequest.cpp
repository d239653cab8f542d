/*
 * Keeps one process-wide flag; the first Raise also registers an engine reset hook, and later
 * calls do not again.
 */
#include "platform/RestartRequest.h"

#include "platform/Engine.h"

namespace platform {

namespace {
bool pending = false;
}

void RestartRequest::Raise() {
  static const bool hooked = [] {
    Engine::AddResetHook([] { pending = false; });
    return true;
  }();
  (void)hooked;
  pending = true;
}

bool RestartRequest::Pending() { return pending; }

void RestartRequest::Clear() { pending = false; }

}  // namespace platform
