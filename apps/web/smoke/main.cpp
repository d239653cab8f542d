// Runs a few platform pieces inside WebAssembly and reports under node: the
// coroutine routines (the web compiler's experimental coroutines), the render
// list, the log and the calendar.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RenderList.h"
#include "platform/Routine.h"

namespace {

// Carries the result of the checks to the end of main, where any value above 0 turns into a
// failing exit status.
int failures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

platform::Routine Ticks(int* count) {
  *count += 1;  // the first part runs at once
  // Ten waits follow the first increment, so a full run leaves the counter at 11, one second after
  // the start.
  for (int i = 0; i < 10; ++i) {
    co_await platform::Wait(0.1);
    *count += 1;
  }
}

platform::Routine Outer(int* count) {
  // The awaited routine shares this counter, so 11 is already there when 100 is added and the
  // total is 111.
  co_await Ticks(count);
  *count += 100;
}

}  // namespace

int main() {
  platform::LogCapture capture;
  platform::Log::Error("wasm log");
  Check(capture.Contains(platform::LogLevel::Error, "wasm log"), "log capture");
  Check(platform::DateTime::FromParts(2026, 12, 23).DayOfWeek() == 3, "calendar");

  platform::Engine::Reset();
  platform::Node* owner = platform::Node::Create("Owner");
  int count = 0;
  // The routine keeps a bare pointer to count, so that variable has to stay in scope for as long
  // as the routine can still run.
  platform::StartRoutine(owner, Outer(&count));
  Check(count == 1, "a routine's first part runs inside the start");
  platform::Engine::Advance(0.95);
  Check(count == 10, "nine waits of 0.1 s are over at 0.95 s");
  // The two advances add up to 1.0 s, which shows that the tenth wait keeps the time already
  // passed before this call.
  platform::Engine::Advance(0.05);
  Check(count == 111, "ten waits end exactly at 1.0 s, then the awaiting routine goes on");

  int hidden = 0;
  platform::Node* other = platform::Node::Create("Other");
  platform::StartRoutine(other, Ticks(&hidden));
  // Hiding comes before the first 0.1 s wait is over, so only the increment made at the start
  // remains.
  other->SetActive(false);
  platform::Engine::Advance(2.0);
  Check(hidden == 1, "a routine ends for good when its owner is hidden");

  platform::Node* text = platform::Node::Create("Text");
  text->AddComponent<platform::Label>()->text = "<color=#FF0000FF>Hit</color> 12";
  const std::string json = platform::RenderList::ToJson();
  Check(json.find("\"k\":\"t\"") != std::string::npos && json.find("Hit") != std::string::npos,
        "the render list carries the label's coloured runs");
  platform::Engine::Reset();

  std::printf("web smoke: %s\n", failures == 0 ? "passed" : "FAILED");
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
