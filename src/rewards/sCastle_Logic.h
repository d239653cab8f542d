#pragma once
// The castle's board of what is worth doing next, kept current once a second
// while the castle shows: when the shop draws new offers, whether today's
// gift waits (with the door's mark), the idle gold rate and what time away
// pays, the time away this visit was paid towards its cap, the deepest layer
// (named as the battle header names it) and a few statistics.
#include "platform/Behaviour.h"

class sCastle_Logic : public platform::Behaviour {
 public:
  static sCastle_Logic* instance;

  // Width of the away bar's fill at the cap.
  static constexpr float BarWidth = 900.0f;

  ~sCastle_Logic() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Writes every figure now.
  void Refresh();

 private:
  void Refresh_Shop();
  void Refresh_Daily();
  void Refresh_Idle();
  void Refresh_Records();

  double nextRefresh_ = 0.0;
  int seenAwardDay_ = -1;
};
