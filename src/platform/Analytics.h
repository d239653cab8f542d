#pragma once
// The analytics service as the game sees it: a dependency check answered
// later, the default instance, and events of a name, a parameter and an int.
// There is no remote service: events go to the log, and natively also to
// "analytics.jsonl" in the data folder, one JSON object per line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  int value = 0;
};

class Analytics {
 public:
  // The answer comes on a later frame, never inside this call (an engine
  // reset before then drops it).
  static void CheckDependencies(std::function<void(DependencyStatus)> answer);
  // Readies the service; true once it is.
  static bool DefaultInstance();
  static bool Initialised();

  static void LogEvent(std::string_view name, std::string_view parameter, int value);
  // Events since the last engine reset.
  static const std::vector<AnalyticsEvent>& Events();

  // Tests: the status the next checks answer (Available by default).
  static void SetDependencyStatus(DependencyStatus status);
};

}  // namespace platform
