#include "BotPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "HeadlessGame.h"
#include "battle/Card_Data.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "player/Player_Manager.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"

namespace {

// Seconds between two taps of each pace while fighting.
constexpr double ActiveTapSeconds = 0.35;
constexpr double CasualTapSeconds = 0.6;
// Chores every so often while playing.
constexpr double ChoreSeconds = 10 * 60;

const Save_Data* Save() {
  return sRoot_SaveManager::instance ? sRoot_SaveManager::instance->cDataSave.get() : nullptr;
}

platform::Node* ClickButtonOf(const Card_Data& card) {
  platform::Node* node = card.node_Card.get();
  if (!node) return nullptr;
  platform::Node* button = node->Find("Button_Click");
  if (!button || !button->ActiveInHierarchy()) return nullptr;
  const auto* b = button->GetComponent<platform::Button>();
  return b && b->interactable ? button : nullptr;
}

}  // namespace

BotPlayer::BotPlayer(HeadlessGame& game, Pace pace) : game_(game), pace_(pace) {
  // The game says when a boss falls; the bot only listens.
  logToken_ = platform::Log::AddSink([this](const platform::LogEntry& entry) {
    if (entry.text == "Boss 掉落！！") {
      if (bossKills_++ == 0) firstBossMinute_ = game_.WallSeconds() / 60.0;
    }
  });
}

BotPlayer::~BotPlayer() { platform::Log::RemoveSink(logToken_); }

bool BotPlayer::Tap(platform::Node* node) {
  if (!game_.Tap(node)) return false;
  ++taps_;
  return true;
}

bool BotPlayer::TapPath(const std::string& path) { return Tap(game_.Find(path)); }

void BotPlayer::Login() {
  game_.Advance(0.5);
  TapPath("//Panel_Login/Button_OpenMainPanel");
  game_.Advance(1.0);
  CloseTips();
  nextChores_ = game_.WallSeconds() + 60.0;
}

void BotPlayer::CloseTips() {
  // Award and message panels close with their back button once it shows.
  for (int i = 0; i < 4 && game_.Active("//Panel_Tips"); ++i) {
    if (!TapPath("//Panel_Tips/Card/Button_Back")) game_.Advance(0.5);
    game_.Advance(0.3);
  }
}

void BotPlayer::OpenTab(int index) { TapPath("//Panel_Com/ComButtonList/Button" + std::to_string(index)); }

void BotPlayer::Fight() {
  auto* board = sBattleCard_Logic::intance;
  if (!board || board->IsNextRowPending() || !game_.Active("//Panel_Battle")) return;
  const Save_Data* save = Save();
  const Player_Manager* hero = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->player_manager.get() : nullptr;
  const double life = hero && hero->Maxlife > 0 ? static_cast<double>(hero->Nowlife) / hero->Maxlife : 1.0;
  const std::int64_t gold = save ? save->Gold_L : 0;

  // What a player reads off the cards: rest when hurt, bonuses it can pay
  // for while keeping a reserve, treasure, else the weakest monster.
  platform::Node* best = nullptr;
  int bestScore = std::numeric_limits<int>::min();
  for (const auto& card : board->BattleCardList) {
    if (!card) continue;
    platform::Node* button = ClickButtonOf(*card);
    if (!button) continue;
    int score = 0;
    switch (static_cast<card_trigger>(card->triggerType)) {
      case card_trigger::Rest: score = life < 0.5 ? 3000 : -1000; break;
      case card_trigger::Treasure: score = 2000; break;
      case card_trigger::Life:
      case card_trigger::Attack:
      case card_trigger::Defense:
        score = gold >= static_cast<std::int64_t>(card->Value) * 5000 * 2 ? 1500 + card->Value : -2000;
        break;
      case card_trigger::Monster:
      case card_trigger::Boss:
        score = card->monster_data ? 1000 - std::min(999, card->monster_data->nowlife / 100) : 0;
        if (card->monster_data && card->monster_data->isboss == 1 && life < 0.6) score = -500;
        break;
      default: score = -3000; break;
    }
    if (score > bestScore) {
      bestScore = score;
      best = button;
    }
  }
  if (!best) {
    if (getenv("SIM_DEBUG")) {
      for (const auto& card : board->BattleCardList) {
        platform::Node* node = card ? card->node_Card.get() : nullptr;
        platform::Node* button = node ? node->Find("Button_Click") : nullptr;
        const auto* b = button ? button->GetComponent<platform::Button>() : nullptr;
        fprintf(stderr, "card kind %d node %d button %d active %d interactable %d\n", card ? card->triggerType : -1,
                node != nullptr, button != nullptr, button && button->ActiveInHierarchy(), b && b->interactable);
      }
    }
    return;
  }
  Tap(best);
}

void BotPlayer::UseBoxesAndEquip() {}
void BotPlayer::StrengthenSlots() {}
void BotPlayer::LearnTalents() {}
void BotPlayer::VisitShopAndDaily() {}

void BotPlayer::Chores() {
  CloseTips();
  UseBoxesAndEquip();
  StrengthenSlots();
  LearnTalents();
  VisitShopAndDaily();
  OpenTab(2);
  CloseTips();
}

void BotPlayer::Step() {
  if (game_.Active("//Panel_Login")) Login();
  CloseTips();
  if (game_.WallSeconds() >= nextChores_) {
    Chores();
    nextChores_ = game_.WallSeconds() + ChoreSeconds;
  }
  Fight();
  game_.Advance(pace_ == Pace::Active ? ActiveTapSeconds : CasualTapSeconds);
}
