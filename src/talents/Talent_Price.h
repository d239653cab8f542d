#pragma once
// What stands between a talent and its next level, told the way the player
// reads it: each cost with what is held against what is needed, and for a
// talent the rules keep shut, what opens it. The figures are the upgrade's own
// (Talent_Manager::Upgrade_TalentLevel), so the panel never promises what the
// button then refuses.
#include <cstdint>
#include <string>
#include <vector>

struct Talent_Data;

struct Talent_Cost {
  int itemId = 0;  // the material's id, or 1 for gold
  std::string name;
  std::int64_t have = 0;
  std::int64_t need = 0;
  bool Short() const { return have < need; }
};

class Talent_Price {
 public:
  // The next level's material, then its gold; empty at the top level.
  static std::vector<Talent_Cost> Next_Costs(const Talent_Data& talent);
  // The material the upgrade looks for: the largest single stack counts, as
  // the upgrade takes its units from one stack.
  static std::int64_t Material_Held(int itemId);
  // Too few points spent so far for the rules to let the talent level.
  static bool Locked(const Talent_Data& talent);
  // What unlocks a locked talent ("" when it is open).
  static std::string Lock_Reason(const Talent_Data& talent);
  // What the next level does (its buff's description); "" at the top level.
  static std::string Next_Description(const Talent_Data& talent);
  // An amount as a cost line shows it: in full up to eight digits, shortened
  // beyond (a hoard of gold would not fit beside its price).
  static std::string Amount(std::int64_t v);
  // "have / need", each an Amount.
  static std::string Have_Need(const Talent_Cost& cost);
};
