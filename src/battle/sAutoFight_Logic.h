#pragma once
// Auto-fight on the battle screen: the AUTO toggle (shown once the first boss
// has fallen), and while it is on, the board played by taps the player could
// have made: a press and a release at the chosen card through the pointer
// input, so the event system, the card's button and every guard decide as
// they would for a finger; one tap per Fight_Policy::TapSeconds at most.
// It waits while any panel is open, the page is hidden or a finger is down,
// and stops when the player taps the board, on a defeat, or when only deadly
// fights are left (and says so).
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

class sAutoFight_Logic : public platform::Behaviour {
 public:
  static inline sAutoFight_Logic* instance = nullptr;

  ~sAutoFight_Logic() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Why it is not tapping now, or nullptr when it may.
  const char* Paused() const;
  // Taps it made, over the run.
  int Taps() const { return taps_; }

  static constexpr const char* TogglePath = "DungeonDic/Button_Auto";

 private:
  platform::Routine Play();
  void Toggle();
  // The toggle's look: shown once offered, lit while on.
  void Refresh();
  // A tap of the player on the board takes over.
  void WatchTheFinger();
  void Stop_WithMessage(const char* reason);
  void Unregister();

  platform::NodeRef toggle_;
  platform::NodeRef mark_;
  platform::NodeRef board_;
  platform::RoutineHandle loop_;
  // Where its own tap is, from its press until the frame that routes its release.
  bool tapping_ = false;
  platform::Vec2 tapAt_{};
  int taps_ = 0;
  int markStep_ = 0;
  int shownState_ = -1;
};
