#pragma once
// The currency operations: gold (64-bit) and gems in the save record. Every
// change raises the game-data-changed event and requests a save, but only
// once a view listens to the event.
#include <cstdint>

class Money {
 public:
  // Adds gold unless the balance would reach 2^63 - 1; a toast unless isTip.
  void Add_Gold(int _Gold, bool isTip);
  void Add_Gem(int _Gem, bool isTip);
  // No check: callers test Condition_Gold / Condition_Gem first.
  void Subtract_Gold(int _Gold);
  void Subtract_Gem(int _Gem);
  bool Condition_Gold(int _Gold);
  bool Condition_Gem(int _Gem);
  std::int64_t GetGold();
  int GetGem();
  // Raises the change event with the code and requests a save, when the event has subscribers.
  void Save_Money(int _typeMoney);
};
