#pragma once
// Feedback a player feels, drawn on top of the game's own animations: a
// struck card flashes and its picture flinches; a fallen monster's gold (and
// a boss's gems) flies to the top bar's counter, which pulses; a level-up
// shows a short banner under the top bar; the very first session shows "Tap a
// monster to fight" on the board until the first kill (remembered in a small
// file beside the save). Every movement is a tween; with reduced motion
// nothing shakes or flies and what remains is short.
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "core/IFeedbackView.h"

class sRoot_Feedback : public platform::Behaviour, public IFeedbackView {
 public:
  static inline sRoot_Feedback* instance = nullptr;

  // Beside the save record, never in it.
  static constexpr const char* kHintFile = "hint_first_fight.done";
  static constexpr const char* kHintPath = "Canvas/UI_Battle/Panel_Battle/Hint_FirstFight";
  std::string path_Flash = "Prefabs/UI/Fx_Flash";
  std::string path_Reward = "Prefabs/UI/Fx_Reward";
  std::string path_Banner = "Prefabs/UI/Banner_LevelUp";

  float flashTime = 0.22f;
  float flashAlpha = 0.55f;
  float flinchTime = 0.2f;
  float flinchStrength = 7.0f;
  float flyTime = 0.6f;
  float bannerIn = 0.25f;
  float bannerHold = 1.1f;
  float bannerOut = 0.3f;

  ~sRoot_Feedback() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Struck(platform::Node* card) override;
  void Killed(platform::Node* card, std::int64_t gold, std::int64_t gems) override;
  void LevelUp(int level) override;

  // Whether the first-fight hint was already done with (the file exists).
  static bool HintDone();

 private:
  void Unregister();
  void FlyTo(platform::Node* from, const char* counter, const char* sprite, const char* colour, std::int64_t amount);
  void Pulse(platform::Node* pill);
  void FinishHint();

  // 0: not decided yet (the board is not built), 1: showing, 2: done.
  int hintState_ = 0;
  platform::NodeRef banner_;
};
