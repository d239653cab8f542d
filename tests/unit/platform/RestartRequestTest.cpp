#include "platform/RestartRequest.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"

namespace {

using platform::RestartRequest;

class RestartRequestTest : public PlatformTest {};

// A request lasts until the entry point takes it or the engine starts afresh,
// so a reset between tests (or a restart done another way) leaves none behind.
TEST_F(RestartRequestTest, LastsUntilTakenOrTheEngineResets) {
  EXPECT_FALSE(RestartRequest::Pending());
  RestartRequest::Raise();
  platform::Engine::Frame(0.0);
  EXPECT_TRUE(RestartRequest::Pending());
  RestartRequest::Clear();
  EXPECT_FALSE(RestartRequest::Pending());

  RestartRequest::Raise();
  platform::Engine::Reset();
  EXPECT_FALSE(RestartRequest::Pending());
}

}  // namespace
