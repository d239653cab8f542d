/*
 * Shows guide cards over the battle and explains the skill button when it is held. Update first
 * follows the hold, then either shows or hides the open card with the battle screen or asks Due
 * for the next step. A step is shown after Due has kept finding one for settleTime. card_ is the
 * shared state: while it points at a node, no other card is opened, and Close resets it together
 * with the step and the wait.
 */
#include "battle/sGuide_Logic.h"

#include <initializer_list>
#include <string>

#include "battle/Card_Data.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/Templates.h"
#include "save/Game_Statistics.h"
#include "ui/Named_Text.h"
#include "ui/View_Kit.h"

sGuide_Logic* sGuide_Logic::instance = nullptr;

namespace {

constexpr const char* kSkillButton = "Button_SpellSkill";

// A card without monster data is live until spent; a monster card also needs life above 0.
bool Live(const Card_Data& card) {
  if (card.spent) return false;
  return !card.monster_data || card.monster_data->nowlife > 0;
}

// A live card of one of these kinds anywhere on the board.
bool OnBoard(const sBattleCard_Logic& board, std::initializer_list<card_trigger> kinds) {
  for (const auto& card : board.BattleCardList) {
    if (!card || !Live(*card)) continue;
    for (card_trigger kind : kinds)
      if (card->triggerType == static_cast<int>(kind)) return true;
  }
  return false;
}

platform::Button* ButtonAt(platform::Node* root, const char* path) {
  platform::Node* n = root ? root->Find(path) : nullptr;
  return n ? n->GetComponent<platform::Button>() : nullptr;
}

}  // namespace

sGuide_Logic::~sGuide_Logic() {
  if (instance == this) instance = nullptr;
}

void sGuide_Logic::Awake() { instance = this; }

void sGuide_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

GuideStep sGuide_Logic::Showing() const { return card_.get() ? showing_ : GuideStep::Count; }

bool sGuide_Logic::BattleInFront() const {
  platform::Node* battle = platform::Node::FindInScene(kBattle);
  if (!battle || !battle->ActiveInHierarchy()) return false;
  // Another dialog (an award, item tips, ...) has the player's attention.
  if (platform::Node* layer = platform::Node::FindInScene(kLayer))
    for (platform::Node* panel : layer->Children()) {
      const std::string& name = panel->Name();
      // Panel_Guide is exempt because the guide's own card would otherwise count as a dialog in
      // front and be hidden by Update.
      if (panel->ActiveSelf() && name.rfind("Panel_", 0) == 0 && name != "Panel_Com" && name != "Panel_Guide") return false;
    }
  return true;
}

bool sGuide_Logic::QuietBattle() const {
  if (!BattleInFront()) return false;
  const sBattleCard_Logic* board = sBattleCard_Logic::intance;
  if (!board || board->BattleCardList.size() != 9 || board->IsNextRowPending() || board->IsWave != 0) return false;
  // The top row has finished sliding into place.
  const auto& first = board->BattleCardList.front();
  platform::Node* n = first ? first->node_Card.get() : nullptr;
  const auto marker = board->BattlePosList.find(1);
  if (!n || marker == board->BattlePosList.end()) return false;
  // The comparison is exact, so a card even a fraction away from marker 1 still counts as moving.
  return n->LocalPosition().y == marker->second.y;
}

GuideStep sGuide_Logic::Due() const {
  if (Game_Guide::Skipped() || !QuietBattle()) return GuideStep::Count;
  // QuietBattle has already ruled out a null board, so this must stay below that check.
  const sBattleCard_Logic& board = *sBattleCard_Logic::intance;
  const bool fought = Game_Statistics::Get(Stat::MonstersKilled) + Game_Statistics::Get(Stat::BossesKilled) > 0;
  const struct {
    GuideStep step;
    bool applies;
  } steps[] = {
      {GuideStep::StartGold, true},
      {GuideStep::FrontRow, true},
      {GuideStep::Skill, fought},
      {GuideStep::Rest, OnBoard(board, {card_trigger::Rest})},
      {GuideStep::Treasure, OnBoard(board, {card_trigger::Treasure})},
      {GuideStep::StatCard, OnBoard(board, {card_trigger::Life, card_trigger::Attack, card_trigger::Defense})},
  };
  // Table order is priority. With unseen Rest and Treasure cards both on the board, Rest is
  // returned, and Treasure only once Rest is marked done.
  for (const auto& s : steps)
    if (s.applies && !Game_Guide::Done(s.step)) return s.step;
  return GuideStep::Count;
}

void sGuide_Logic::Update() {
  // Runs before the early returns below, so holding the skill button still works after the guide
  // was skipped or finished.
  WatchSkillHold();
  // A card waits while another screen or dialog is in front, and comes back with the battle.
  if (platform::Node* card = card_.get()) {
    card->SetActive(BattleInFront());
    return;
  }
  if (Game_Guide::Skipped() || Game_Guide::All_Done()) return;
  // A few looks a second are plenty for a card that waits for a still board.
  const double now = platform::Engine::Time();
  if (now < nextLook_) return;
  // A look at 10.0 s puts the next one at 10.1 s or later.
  nextLook_ = now + 0.1;
  const GuideStep due = Due();
  if (due == GuideStep::Count) {
    quietSince_ = -1.0;
    return;
  }
  // A negative quietSince_ means no wait is running. If a step is first due at 10.0 s, it shows at
  // the first look from about 10.6 s on; a look that finds nothing due starts the wait over.
  if (quietSince_ < 0.0) quietSince_ = now;
  if (now - quietSince_ >= settleTime) Show(due, true);
}

void sGuide_Logic::WatchSkillHold() {
  const platform::PointerInput& pointer = platform::PointerInput::Current();
  // Release clears both fields, so each new press is judged afresh.
  if (!pointer.Held()) {
    holdSince_ = -1.0;
    holdAnswered_ = false;
    return;
  }
  // holdAnswered_ settles the current press, accepted or rejected, until release, so one press
  // opens at most one explanation.
  if (holdAnswered_ || card_.get()) return;
  const double now = platform::Engine::Time();
  if (holdSince_ < 0.0) {
    // Only a press that starts on the skill button counts.
    platform::Node* hit = pointer.PressedThisFrame() ? platform::EventSystem::Current().Raycast(pointer.Position())
                                                      : nullptr;
    if (!hit || hit->Name() != kSkillButton) {
      holdAnswered_ = true;  // some other press: ignore it until released
      return;
    }
    holdSince_ = now;
    return;
  }
  // The target is tested again each frame: sliding off the button ends the attempt, and sliding
  // back does not resume it.
  platform::Node* hit = platform::EventSystem::Current().Raycast(pointer.Position());
  if (!hit || hit->Name() != kSkillButton) {
    holdAnswered_ = true;
    return;
  }
  if (now - holdSince_ < holdTime) return;
  holdAnswered_ = true;
  // The card comes up under the finger, so the release casts nothing.
  Show(GuideStep::Skill, false);
}

void sGuide_Logic::Show(GuideStep step, bool asGuide) {
  if (step >= GuideStep::Count) return;
  // Closing first keeps to one card at a time. It also clears the wait, so if the template can't
  // be instantiated, Update tries again only after another settleTime.
  Close();
  platform::Node* layer = platform::Node::FindInScene(kLayer);
  platform::Node* view = layer ? platform::Templates::Instantiate(path_Guide, layer) : nullptr;
  if (!view) return;
  card_ = view->Ref();
  showing_ = step;
  const std::string key = Game_Guide::Key(step);
  ui::SetText(view, "Text_Title", ui::Named("Guide_" + key + "_Title"));
  ui::SetText(view, "Text_Body", ui::Named("Guide_" + key + "_Body"));
  ui::SetText(view, "Button_Next/Text", ui::Named("Guide_Next"));
  ui::SetText(view, "Button_Skip/Text", ui::Named("Guide_Skip"));
  // An explanation asked for is no part of the guide: nothing to skip.
  ui::SetActive(view, "Button_Skip", asGuide);
  if (platform::Button* next = ButtonAt(view, "Button_Next")) next->AddListener([this] { Button_Next(); });
  if (platform::Button* skip = ButtonAt(view, "Button_Skip")) skip->AddListener([this] { Button_Skip(); });
}

// The step is marked before Close, which resets showing_ to Count. Once the card is gone, a
// further press is ignored and marks nothing.
void sGuide_Logic::Button_Next() {
  if (!card_.get()) return;
  // Reading a step, asked for or not, is having seen it.
  Game_Guide::Mark_Done(showing_);
  Close();
}

void sGuide_Logic::Button_Skip() {
  if (!card_.get()) return;
  Game_Guide::Skip_All();
  Close();
}

// Can be called with no card open; it then only resets the fields.
void sGuide_Logic::Close() {
  if (platform::Node* n = card_.get()) platform::Destroy(n);
  card_ = {};
  showing_ = GuideStep::Count;
  quietSince_ = -1.0;
}
