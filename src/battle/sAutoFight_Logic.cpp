/*
 * Plays the battle board through simulated taps while Auto_Fight is on, and keeps the toggle's
 * look in step with it. Play is a routine started on each enable: it waits, asks Paused, lets
 * Fight_Policy choose a card, then presses and releases at its button. Update runs beside it and
 * searches the frame's taps for one by the player. The two share tapping_ and tapAt_, which tell
 * the routine's own tap from a finger's; both must be set before the press goes out.
 */
#include "battle/sAutoFight_Logic.h"

#include "battle/Auto_Fight.h"
#include "battle/Card_Data.h"
#include "battle/Fight_Policy.h"
#include "battle/sBattleCard_Logic.h"
#include "core/IAwardTipsView.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/SceneDriver.h"
#include "platform/Tweens.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "rewards/Idle_Manager.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

namespace {
constexpr platform::Color Lit{0xE8 / 255.0f, 0xB6 / 255.0f, 0x4C / 255.0f, 1.0f};
constexpr platform::Color LitText{0xF2 / 255.0f, 0xE8 / 255.0f, 0xD5 / 255.0f, 1.0f};
constexpr platform::Color Dim{0x6B / 255.0f, 0x52 / 255.0f, 0x30 / 255.0f, 1.0f};
constexpr platform::Color DimText{0x8C / 255.0f, 0x80 / 255.0f, 0x70 / 255.0f, 1.0f};
// The mark sweeps under the word, one step per tap.
constexpr float MarkSteps[] = {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f, 20.0f, 0.0f, -20.0f};
constexpr const char* OnlyDeadly =
    "Auto-fight stopped: every fight left on the board is marked DEADLY. Get stronger (gear, talents) "
    "or take a card yourself.";

sRoot_InitRoot* Root() { return sRoot_InitRoot::instance; }

// A node counts as within itself, and a null node is within nothing, so a tap that hit no node
// falls through.
bool Within(const platform::Node* node, const platform::Node* area) {
  for (; node; node = node->Parent())
    if (node == area) return true;
  return false;
}
}  // namespace

sAutoFight_Logic::~sAutoFight_Logic() { Unregister(); }

void sAutoFight_Logic::Unregister() {
  // A newer view may have registered since; its entry is left alone.
  if (instance == this) instance = nullptr;
}

void sAutoFight_Logic::Awake() {
  instance = this;
  Auto_Fight::Load();
  if (platform::Node* t = node()->Find(TogglePath)) {
    toggle_ = t->Ref();
    if (auto* b = t->GetComponent<platform::Button>()) b->AddListener([this] { Toggle(); });
    if (platform::Node* m = t->Find("Mark")) mark_ = m->Ref();
  }
  if (platform::Node* b = node()->Find("BattleMask")) board_ = b->Ref();
  Refresh();
}

void sAutoFight_Logic::OnEnable() {
  tapping_ = false;
  Refresh();
  loop_ = StartRoutine(Play());
}

void sAutoFight_Logic::OnDisable() {
  // The routine ends with the panel: a press of its own must not stay held.
  if (tapping_) platform::PointerInput::Current().Release(tapAt_);
  tapping_ = false;
}

void sAutoFight_Logic::OnDestroy() { Unregister(); }

void sAutoFight_Logic::Update() {
  // The finger comes first, so a stop it causes is drawn in the same frame.
  WatchTheFinger();
  Refresh();
}

const char* sAutoFight_Logic::Paused() const {
  sRoot_InitRoot* root = Root();
  if (!root) return "no game";
  if (root->idle_Manager && root->idle_Manager->Hidden()) return "page hidden";
  if (root->ui_manager)
    for (const auto& [name, panel] : root->ui_manager->ui_panellist) {
      // The battle panel itself and Panel_Com do not count as covering the board.
      if (!panel || name == UI_StringData::Panel_Battle || name == UI_StringData::Panel_Com) continue;
      if (const platform::Node* view = panel->View(); view && view->ActiveInHierarchy()) return "panel open";
    }
  // The pointer also reads as held during the loop's own press, hence the tapping_ check.
  if (!tapping_ && platform::PointerInput::Current().Held()) return "finger down";
  // Play relies on this test: once Paused returns nullptr it dereferences the board, the player
  // manager and the hero without checking again.
  if (!sBattleCard_Logic::intance || !root->player_manager || !root->player_manager->Player_battle_Data)
    return "no board";
  return nullptr;
}

platform::Routine sAutoFight_Logic::Play() {
  for (;;) {
    // Waiting at the top means each continue below also costs a full interval, so a paused or
    // blocked loop does not spin.
    co_await platform::Wait(Fight_Policy::TapSeconds);
    if (!Auto_Fight::On() || Paused()) continue;
    sRoot_InitRoot* root = Root();
    const std::int64_t gold = sRoot_SaveManager::instance && sRoot_SaveManager::instance->cDataSave
                                  ? sRoot_SaveManager::instance->cDataSave->Gold_L
                                  : 0;
    const Fight_Policy::Choice choice =
        Fight_Policy::Decide(*sBattleCard_Logic::intance, *root->player_manager->Player_battle_Data, gold);
    if (choice.why == Fight_Policy::Why::Nothing || !choice.card) continue;
    if (choice.why == Fight_Policy::Why::OnlyDeadly) {
      Stop_WithMessage(OnlyDeadly);
      continue;
    }
    platform::Node* card = choice.card->node_Card.get();
    platform::Node* button = card ? card->Find("Button_Click") : nullptr;
    // Whatever lies over the card would take a finger's tap: so it takes none.
    if (!platform::SceneDriver::Reachable(button)) continue;
    tapAt_ = platform::SceneDriver::Centre(button);
    tapping_ = true;
    platform::PointerInput::Current().Press(tapAt_);
    // The press gets a frame of its own before the release.
    co_await platform::NextFrame();
    // A press is always let go, as a finger's is.
    platform::PointerInput::Current().Release(tapAt_);
    ++taps_;
    if (platform::Node* mark = mark_.get()) {
      // Eight steps in a ring: the first tap goes from step 0 to step 1 (x -20), and step 7 wraps
      // back to step 0 (x -40).
      markStep_ = (markStep_ + 1) % static_cast<int>(std::size(MarkSteps));
      const float x = MarkSteps[markStep_];
      // The sweep takes 0.8 of the tap interval, so it has ended before the next one starts.
      if (platform::Motion::Reduced())
        mark->SetLocalPosition({x, mark->LocalPosition().y, 0.0f});
      else
        platform::Tweens::MoveX(mark, x, static_cast<float>(Fight_Policy::TapSeconds) * 0.8f).SetId("AutoMark");
    }
    // The frame that routes the release runs the updates first: they know the tap for this one's own.
    co_await platform::NextFrame();
    tapping_ = false;
  }
}

void sAutoFight_Logic::WatchTheFinger() {
  if (!Auto_Fight::On()) return;
  const platform::Node* board = board_.get();
  if (!board) return;
  for (const platform::Tap& tap : platform::EventSystem::Current().TapsThisFrame()) {
    // Both ends must equal tapAt_ exactly; a finger's tap elsewhere in the same frame still gets
    // through to the test below.
    if (tapping_ && tap.pressAt == tapAt_ && tap.releaseAt == tapAt_) continue;
    // What the finger was on, as the event system saw it: a panel's button
    // over the board is not the board.
    if (Within(tap.pressed.get(), board) || Within(tap.released.get(), board)) {
      // The player takes over; the tap itself plays as it would have anyway.
      Auto_Fight::Stop("");
      // The reason is taken and dropped, so a stop by the player shows no message, unlike
      // Stop_WithMessage.
      Auto_Fight::Take_StopReason();
      return;
    }
  }
}

void sAutoFight_Logic::Toggle() {
  Auto_Fight::Set_On(!Auto_Fight::On());
  Refresh();
}

void sAutoFight_Logic::Stop_WithMessage(const char* reason) {
  Auto_Fight::Stop(reason);
  const std::string said = Auto_Fight::Take_StopReason();
  if (IAwardTipsView::instance && !said.empty())
    IAwardTipsView::instance->Show_AwardTips(UI_StringData::Panel_Tips, "AUTO-FIGHT", said, 0.5f);
  Refresh();
}

void sAutoFight_Logic::Refresh() {
  platform::Node* toggle = toggle_.get();
  if (!toggle) return;
  const bool offered = Auto_Fight::Offered();
  const bool on = Auto_Fight::On();
  // The value 1 stands for offered and 2 for on: offered but off gives 1, both give 3. shownState_
  // starts at -1, which no state equals, so the first call paints; later calls do work only on a
  // change.
  const int state = (offered ? 1 : 0) | (on ? 2 : 0);
  if (state == shownState_) return;
  shownState_ = state;
  toggle->SetActive(offered);
  if (platform::Node* pill = toggle->Find("Pill"))
    if (auto* image = pill->GetComponent<platform::Image>()) image->style.borderColor = on ? Lit : Dim;
  if (platform::Node* n = toggle->Find("Text_Auto"))
    if (auto* label = n->GetComponent<platform::Label>()) label->color = on ? LitText : DimText;
  if (platform::Node* mark = mark_.get()) {
    mark->SetActive(on);
    if (!on) platform::Tweens::CompleteAll("AutoMark");
  }
}
