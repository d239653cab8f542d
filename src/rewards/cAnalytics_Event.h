#pragma once
// The game's one analytics event: the newbie gift bought. The dungeon and
// level-up hooks exist for callers but send nothing.
class cAnalytics_Event {
 public:
  // "Recharge" with the integer parameter "NowBieGift" = 1.
  void LogEvent_NowBieGift();
  void LogEvent_Dungeon();
  void LogEvent_LevelUp();
};
