/*
 * Numbers the equipment slots from 0; Conut equals their count.
 */
#pragma once
// Equipment slots.
enum class equippos : int {
  WEAPON = 0,
  HEAD = 1,
  BODY = 2,
  HAND = 3,
  SHOES = 4,
  RING = 5,
  NECKLACE = 6,
  RUNES = 7,
  Conut = 8
};
