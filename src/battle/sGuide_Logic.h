#pragma once
// The first-run guide: a few short cards, each shown once at the moment it
// applies (the battle screen is up, the board is still and no other dialog is
// open): why the purse starts full, that any card ends the top row, the
// skill button after the first kill, and rest, treasure and stat cards when
// one is first dealt. "Got it" remembers the step, "Skip guide" ends the
// guide for good (both beside the save, Game_Guide). Holding the skill
// button shows what it does at any time. Placed on the common bar by its
// template, so it lives from the login on.
#include <string>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "ui/Game_Guide.h"

class sGuide_Logic : public platform::Behaviour {
 public:
  static sGuide_Logic* instance;

  std::string path_Guide = "Prefabs/UI/Panel_Guide";
  static constexpr const char* kLayer = "Canvas/UI_Tips";
  static constexpr const char* kBattle = "Canvas/UI_Battle/Panel_Battle";
  // How long the board must be still before a step shows.
  float settleTime = 0.6f;
  // How long a press on the skill button is held before it explains itself.
  float holdTime = 0.5f;

  ~sGuide_Logic() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The step on screen, or Count when none.
  GuideStep Showing() const;
  // The first step not yet seen that applies now, or Count.
  GuideStep Due() const;
  // Shows a step's card; `asGuide` false for an explanation asked for (no skip).
  void Show(GuideStep step, bool asGuide);
  void Button_Next();
  void Button_Skip();

 private:
  // The battle screen shows and no other dialog is open.
  bool BattleInFront() const;
  // ... and the board is still.
  bool QuietBattle() const;
  void WatchSkillHold();
  void Close();

  platform::NodeRef card_;
  GuideStep showing_ = GuideStep::Count;
  double quietSince_ = -1.0;
  double nextLook_ = 0.0;
  double holdSince_ = -1.0;
  bool holdAnswered_ = false;
};
