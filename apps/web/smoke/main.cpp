// Runs a few platform pieces inside WebAssembly and reports under node.
#include <cstdio>
#include <cstdlib>

#include "platform/DateTime.h"
#include "platform/Log.h"

namespace {
int failures = 0;
void Check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}
}  // namespace

int main() {
  platform::LogCapture capture;
  platform::Log::Error("wasm log");
  Check(capture.Contains(platform::LogLevel::Error, "wasm log"), "log capture");
  Check(platform::DateTime::FromParts(2026, 12, 23).DayOfWeek() == 3, "calendar");
  std::printf("web smoke: %s\n", failures == 0 ? "passed" : "FAILED");
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
