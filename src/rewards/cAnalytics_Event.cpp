/*
 * Sends one event for the newbie gift; the other two hooks do nothing.
 */
#include "rewards/cAnalytics_Event.h"

#include "platform/Analytics.h"

void cAnalytics_Event::LogEvent_NowBieGift() { platform::Analytics::LogEvent("Recharge", "NowBieGift", 1); }

void cAnalytics_Event::LogEvent_Dungeon() {}

void cAnalytics_Event::LogEvent_LevelUp() {}
