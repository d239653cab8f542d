/*
 * Picks the card to play by scoring the board in one pass and keeping the highest score. Cards
 * that Tappable rejects are skipped, and monsters are judged through Fight_Forecast, with those it
 * cannot call winnable set aside. Only when nothing scored does Decide fall back to a rest card,
 * then to the least deadly fight. It only chooses; the tap itself is left to the caller.
 */
#include "battle/Fight_Policy.h"

#include <algorithm>
#include <limits>

#include "battle/Card_Data.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "player/Attribute_BaseData.h"
#include "player/Player_Data.h"

namespace {
bool IsBonus(int kind) {
  const auto k = static_cast<card_trigger>(kind);
  return k == card_trigger::Life || k == card_trigger::Attack || k == card_trigger::Defense;
}
}  // namespace

bool Fight_Policy::Tappable(const Card_Data& card) {
  if (card.spent || (card.monster_data && card.monster_data->nowlife <= 0)) return false;
  const platform::Node* node = card.node_Card.get();
  const platform::Node* button = node ? node->Find("Button_Click") : nullptr;
  if (!button || !button->ActiveInHierarchy()) return false;
  const auto* b = button->GetComponent<platform::Button>();
  return b && b->interactable;
}

std::int64_t Fight_Policy::Price(const sBattleCard_Logic& board, const Card_Data& card) {
  // Widened before multiplying, so the product is not formed in int.
  return static_cast<std::int64_t>(card.Value) * board.attItemCost;
}

Fight_Policy::Choice Fight_Policy::Decide(const sBattleCard_Logic& board, const Player_Data& hero, std::int64_t gold) {
  const int maxLife = hero.attribute_basedata ? hero.attribute_basedata->life : hero.Maxlife;
  // Without a known maximum the hero counts as healthy, which avoids dividing by zero.
  const float life = maxLife > 0 ? static_cast<float>(hero.nowlife) / static_cast<float>(maxLife) : 1.0f;

  Choice best;
  double bestScore = -std::numeric_limits<double>::infinity();
  auto consider = [&](const std::shared_ptr<Card_Data>& card, Why why, double score, const Fight_Forecast& f) {
    // A tie keeps the card found first.
    if (score <= bestScore) return;
    bestScore = score;
    best = {card, why, f};
  };
  std::shared_ptr<Card_Data> rest;
  Choice leastDeadly;
  float leastShare = std::numeric_limits<float>::infinity();

  if (board.IsNextRowPending()) return best;
  for (const auto& card : board.BattleCardList) {
    if (!card || !Tappable(*card)) continue;
    const auto kind = static_cast<card_trigger>(card->triggerType);
    if (kind == card_trigger::Rest) {
      // Remembered even when life is high, for the fallback after the loop.
      rest = card;
      if (life < RestBelow) consider(card, Why::Rest, 3000.0, {});
    } else if (kind == card_trigger::Treasure) {
      consider(card, Why::Treasure, 2000.0, {});
    } else if (IsBonus(card->triggerType)) {
      // A permanent bonus is worth its price whenever the gold covers it; a
      // card it cannot pay for would only end the row for nothing.
      if (gold >= Price(board, *card)) consider(card, Why::Bonus, 1500.0 + card->Value, {});
    } else if (card->monster_data) {
      const Fight_Forecast f = Fight_Forecast::Of(hero, *card->monster_data);
      if (!f.Winnable()) {
        // The share starts at infinity, so the first such fight is taken and later ones must cost
        // strictly less.
        if (f.lifeShare < leastShare) {
          leastShare = f.lifeShare;
          leastDeadly = {card, Why::OnlyDeadly, f};
        }
        continue;
      }
      // A boss the hero is too weak for is still scored as an ordinary fight. Hits outweigh life
      // there: 3 hits at share 0.6 score 996.7, 3 at 0.2 score 996.9, and 4 hits at most 996.
      if (card->monster_data->isboss == 1 && life >= BossAbove) {
        consider(card, Why::Boss, 2500.0 - f.hitsToWin, f);
      } else {
        // The quickest win first; of two as quick, the one that costs less life.
        consider(card, Why::Fight, 1000.0 - std::min(f.hitsToWin, 900) - f.lifeShare * 0.5, f);
      }
    }
  }
  if (best.card) return best;
  if (rest) return {rest, Why::RestAnyway, {}};
  return leastDeadly;
}
