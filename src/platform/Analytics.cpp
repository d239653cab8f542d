/*
 * Keeps the events and the service status in one object, made on first use, that clears itself on
 * an engine reset. An event is logged, appended to the file on native builds, then moved into the
 * list that Events returns. Dependency answers wait in a routine on the engine's root node.
 */
#include "platform/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Routine.h"

namespace platform {
namespace {

// The hook may keep this because the only instance is a function static. fileWarned survives a
// reset, so the warning appears once per process.
struct AnalyticsState {
  std::vector<AnalyticsEvent> events;
  DependencyStatus status = DependencyStatus::Available;
  bool initialised = false;
  bool fileWarned = false;
  AnalyticsState() {
    Engine::AddResetHook([this] {
      events.clear();
      status = DependencyStatus::Available;
      initialised = false;
    });
  }
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

// Parameters are taken by value because the coroutine outlives the call that started it.
Routine AnswerLater(std::function<void(DependencyStatus)> answer, DependencyStatus status) {
  co_await NextFrame();
  if (answer) answer(status);
}

#ifndef GAME_WEB
void AppendToFile(const AnalyticsEvent& e) {
  std::error_code error;
  const auto folder = Paths::DataFolder();
  std::filesystem::create_directories(folder, error);
  std::ofstream out(folder / "analytics.jsonl", std::ios::app | std::ios::binary);
  if (!out) {
    if (!State().fileWarned) Log::Warning("analytics: cannot write " + (folder / "analytics.jsonl").string());
    State().fileWarned = true;
    return;
  }
  nlohmann::json line = {{"event", e.name},
                         {"parameter", e.parameter},
                         {"value", e.value},
                         {"time", Clock::Current().LocalNow().ToString()}};
  // Invalid UTF-8 in a name is replaced; the default handler would throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
#endif

}  // namespace

void Analytics::CheckDependencies(std::function<void(DependencyStatus)> answer) {
  // The status is read now, so a later SetDependencyStatus does not change an answer already
  // waiting.
  StartRoutine(Engine::Root(), AnswerLater(std::move(answer), State().status));
}

bool Analytics::DefaultInstance() {
  State().initialised = true;
  return true;
}

bool Analytics::Initialised() { return State().initialised; }

void Analytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
  AnalyticsEvent e{std::string(name), std::string(parameter), value};
  Log::Info("analytics: " + e.name + " " + e.parameter + "=" + std::to_string(value));
#ifndef GAME_WEB
  AppendToFile(e);
#endif
  State().events.push_back(std::move(e));
}

const std::vector<AnalyticsEvent>& Analytics::Events() { return State().events; }

void Analytics::SetDependencyStatus(DependencyStatus status) { State().status = status; }

}  // namespace platform
