#pragma once
// What a fight would be, worked out from the same hit rules the fight uses
// (dodge, critical, the blow's buff bonus, defence and its 1-2 % floor, the
// monster's attack factor) on average, and the two skills' cooldowns: how
// many of the hero's hits win it, how many of the monster's blows the hero
// can take, how many it would take before the kill, and a verdict from that.
// Nothing here draws a random number or changes a record: the card's threat
// mark, auto-fight and the defeat advice all read it.
#include <string>

struct Attribute_BaseData;
struct Monster_Data;
struct Player_Data;
struct Skill_Data;

class Fight_Forecast {
 public:
  enum class Threat { Easy, Risky, Hard, Deadly };

  // One cast's blow: its attacker's numbers and its damage buff's bonus.
  struct Blow {
    float attack = 0.0f;  // a monster's already times its attack factor
    float buffValue = 0.0f;
    float buffPercent = 0.0f;
    float critical = 0.0f;
    float criticalDamage = 0.0f;
  };
  // What the blow meets.
  struct Guard {
    float defense = 0.0f;
    float dodge = 0.0f;
  };
  // One side of the exchange: the mean damage of its cast, how often it can
  // cast, and the life it starts with.
  struct Side {
    float meanDamage = 0.0f;
    float cooldownSeconds = 1.0f;
    float life = 0.0f;
  };

  // Average damage of one blow through the hit rules.
  static float MeanDamage(const Blow& blow, const Guard& guard);
  // The fight from these numbers: the hero strikes first, the monster answers
  // whenever its blow is ready, until the hero's last hit; both wait for a
  // tap at the player's pace.
  static Fight_Forecast Of(const Side& hero, const Side& monster);
  // The fight between the live hero and monster as the board holds them now,
  // with the skills the fight would cast (4004 and the monster's first).
  // Without a hero, a monster or their skills, a forecast that says nothing
  // (Known() false).
  static Fight_Forecast Of(const Player_Data& hero, const Monster_Data& monster);
  // The same fight with the hero at this life instead of its current one.
  static Fight_Forecast Of(const Player_Data& hero, const Monster_Data& monster, int heroLife);

  // The hero's hits that end the fight (0 when its hits do no harm).
  int hitsToWin = 0;
  // The monster's blows that would bring the hero down (0 when they do no harm).
  int blowsToLose = 0;
  // The monster's blows the hero takes before the last hit (every blow when
  // the hero can never win).
  int blowsTaken = 0;
  // Average life lost over the fight, and what part of the hero's life that is.
  float lifeLost = 0.0f;
  float lifeShare = 0.0f;
  Threat threat = Threat::Deadly;
  bool known = false;

  bool Known() const { return known; }
  bool Winnable() const { return known && threat != Threat::Deadly; }

  // The mark's word and colour ("#RRGGBBAA").
  static const char* Word(Threat threat);
  static const char* Colour(Threat threat);
  // "Win in 3 · lose in 7" (hits to win against blows to lose).
  std::string Summary() const;

  // After the monster brought the hero down: what would have helped, in a line.
  static std::string Defeat_Advice(const Player_Data& hero, const Monster_Data& monster, bool restOnBoard);

  // Below this part of the hero's life the fight is easy, below the next risky, below all of it hard.
  // The tap pace the exchange assumes (a quick player's, and auto-fight's).
  static constexpr float TapSeconds = 0.35f;
  static constexpr float EasyShare = 1.0f / 3.0f;
  static constexpr float RiskyShare = 2.0f / 3.0f;
};
