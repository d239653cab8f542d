#pragma once
// Which values a save may hold: each field of the record against what the
// tables and the rules of play can produce. A layer, a level, a skill, an
// item, an offer or a talent must have its table row; balances stay within 0
// and what their counters hold; time stamps within what any device clock
// writes. A table that is not loaded (a tool, a small test world) checks
// nothing that needs it.
//
// The same rules both judge and mend: an import is refused with the first bad
// field; at start-up a file that fails is kept aside for an earlier copy, and
// only when no copy passes is the record mended in place (each bad value back
// to the new record's or dropped), so the game can always be played.
#include <string>
#include <vector>

#include "save/Save_Data.h"

class Save_Check {
 public:
  // Stamps outside this window come from no clock: the earliest is a device
  // clock at the epoch of 1970 in any time zone, the latest is where the stamp
  // stops for a clock past 2038.
  static constexpr int EarliestStamp = -2 * 86400;
  static constexpr int LatestStamp = 2147483647;
  // Talent points, unspent and spent together: three a level-up and a few
  // from drops come nowhere near it.
  static constexpr int MaxTalentPoints = 100000000;
  // Layers a save may count past the table's last one.
  static constexpr int LayersPastTheLast = 100;

  struct Result {
    // "PlayerLevel 1000000000 is no level of the game", one per bad value, in field order.
    std::vector<std::string> problems;
    bool Ok() const { return problems.empty(); }
    std::string First() const { return problems.empty() ? std::string() : problems.front(); }
  };

  // Judges only; nothing changes.
  static Result Check(const Save_Data& record);
  // Every bad value set right: back to the new record's value, or the entry
  // dropped. What was found, as Check reports it.
  static Result Mend(Save_Data& record);
  // What follows the tables by design and is silently brought in line at
  // start-up: bag and slot records take their item's current row and base
  // attributes (a table update changes them; the game re-links the row
  // anyway). True when anything changed.
  static bool Follow_Tables(Save_Data& record);

 private:
  static Result Run(Save_Data& record, bool mend);
};
