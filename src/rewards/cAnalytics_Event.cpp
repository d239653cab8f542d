#include "rewards/cAnalytics_Event.h"

#if __has_include("platform/Analytics.h")
#include "platform/Analytics.h"
#define REWARDS_HAS_ANALYTICS 1
#else
#include "platform/Log.h"
#endif

void cAnalytics_Event::LogEvent_NowBieGift() {
#ifdef REWARDS_HAS_ANALYTICS
  platform::Analytics::LogEvent("Recharge", "NowBieGift", 1);
#else
  platform::Log::Info("Recharge NowBieGift 1");
#endif
}

void cAnalytics_Event::LogEvent_Dungeon() {}

void cAnalytics_Event::LogEvent_LevelUp() {}
