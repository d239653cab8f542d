#pragma once
// Kinds of board card; 6 and 7 are unassigned.
enum class card_trigger : int {
  Monster = 0,
  Boss = 1,
  Shop = 2,
  Rest = 3,
  RandEvent = 4,
  Treasure = 5,
  Life = 8,
  Attack = 9,
  Defense = 10,
  itembox = 11,
  moneybox = 12,
  gembox = 13,
  Conut = 14
};
