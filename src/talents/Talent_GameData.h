#pragma once
// The running totals of one game-buff type over every active talent buff.
#include <string>

struct Talent_GameData {
  // The Buff_effectType member name ("AddGold").
  std::string talent_functionType;
  // Thousandths: 100 = +10 %.
  int percent_Total = 0;
  int value_Total = 0;
};
