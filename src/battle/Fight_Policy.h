#pragma once
// How the board is played when the game plays it: one card at a time, read
// off the board as the player sees it (a card that answers a tap, the hero's
// life, the gold, the threat marks). Auto-fight taps what this picks, and so
// does the balancing simulator's player: one policy for both.
//
// In order: rest when life runs low, a live boss while the hero is healthy
// and the fight is not deadly, treasure, a bonus card the gold pays for,
// then the monster it wins against in the fewest hits; never a fight the
// mark calls deadly. With nothing else, a rest card still ends the row safely.
#include <cstdint>
#include <memory>

#include "battle/Fight_Forecast.h"

struct Card_Data;
struct Player_Data;
class sBattleCard_Logic;

class Fight_Policy {
 public:
  enum class Why {
    Nothing,      // no card answers a tap now (a row is sliding in, or the board is empty)
    Rest,
    Boss,
    Treasure,
    Bonus,
    Fight,
    RestAnyway,   // nothing else is safe, but a rest card ends the row
    OnlyDeadly,   // every card left is a deadly fight; `card` is the least deadly
  };
  struct Choice {
    std::shared_ptr<Card_Data> card;
    Why why = Why::Nothing;
    // For a fight, what the mark says of it.
    Fight_Forecast forecast;
  };

  static Choice Decide(const sBattleCard_Logic& board, const Player_Data& hero, std::int64_t gold);

  // A card a tap would reach now: its button shown and answering, not taken, not fallen.
  static bool Tappable(const Card_Data& card);
  // The price of a bonus card (its Value times the board's price per point).
  static std::int64_t Price(const sBattleCard_Logic& board, const Card_Data& card);

  // Taps no quicker than a quick player's.
  static constexpr double TapSeconds = Fight_Forecast::TapSeconds;
  // Life share under which it rests, and over which it takes on a boss.
  static constexpr float RestBelow = 0.5f;
  static constexpr float BossAbove = 0.6f;
};
