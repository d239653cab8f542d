/*
 * Estimates a fight from averages instead of playing it. The overload taking live records turns
 * each fighter into a Side: CastDamage sums MeanDamage over the skill's damage buffs, and Paced
 * converts the cooldown to the tap rhythm. The overload taking two Sides then counts hits and
 * blows and derives the life lost and the threat. Defeat_Advice runs that same path repeatedly on
 * a private copy of the hero with raised attributes, so a change to the hit rules here also moves
 * the advice.
 */
#include "battle/Fight_Forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "battle/Monster_Data.h"
#include "core/sRoot_InitRoot.h"
#include "player/Attribute_BaseData.h"
#include "player/Player_Data.h"
#include "skills/Buff_BaseData.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "ui/Tool.h"

namespace {
constexpr int HeroSkillId = 4004;
// The hit rules' spread is a uniform 1 to 1.02, and defence above a hit lets
// a uniform 1 % to 2 % through.
constexpr float MeanSpread = 1.01f;
constexpr float MeanFloor = 0.015f;
// More hits or blows than this reads as "never".
constexpr float Never = 1.0e6f;

// Rounds up to whole hits, with a small slack so float noise does not add one: 3.00005 gives 3,
// while 3.2 gives 4. The clamp to 0 to 1,000,000 comes before the cast, because converting a float
// too large for an int is undefined.
int CountUpTo(float value) { return static_cast<int>(std::min(Never, std::max(0.0f, std::ceil(value - 1e-4f)))); }

// A cooldown as a steady tapper meets it: the next tap after it ran out (it
// counts down in 0.1 s steps).
float Paced(float cooldownMs) {
  // A 1000 ms cooldown is 10 steps, or 1.0 s; at 0.35 s a tap that is 2.86 taps, rounded up to 3,
  // so the result is 1.05 s. A zero cooldown still costs one tap.
  const float steps = std::ceil(std::max(0.0f, cooldownMs) / 100.0f - 1e-4f);
  const float seconds = steps * 0.1f;
  const float taps = std::max(1.0f, std::ceil(seconds / Fight_Forecast::TapSeconds - 1e-4f));
  return taps * Fight_Forecast::TapSeconds;
}

// The damage buffs of one cast, each one hit.
float CastDamage(const Skill_Data& skill, Fight_Forecast::Blow blow, const Fight_Forecast::Guard& guard) {
  // The blow is taken by value, so each buff overwrites the bonus fields of a local copy. Attack
  // counts again for each damage buff, and each meets dodge and defence by itself. A skill without
  // such a buff totals 0, which the forecast reads as doing no harm.
  float total = 0.0f;
  for (const auto& buff : skill.data_buffidlist) {
    if (!buff || buff->effectType != "Damage") continue;
    blow.buffValue = static_cast<float>(buff->value);
    blow.buffPercent = static_cast<float>(buff->percent);
    total += Fight_Forecast::MeanDamage(blow, guard);
  }
  return total;
}

std::shared_ptr<Skill_Data> HeroSkill() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (!root || !root->skill_manager) return nullptr;
  const auto it = root->skill_manager->battle_skillList.find(HeroSkillId);
  return it == root->skill_manager->battle_skillList.end() ? nullptr : it->second;
}

std::string Number(float value) { return Tool::NumToKMBT(static_cast<std::int64_t>(std::ceil(value)), 1); }
}  // namespace

float Fight_Forecast::MeanDamage(const Blow& blow, const Guard& guard) {
  // Dodged when dodge > a draw of 0..999; critical when critical >= a draw of 0..999.
  const float dodged = std::clamp(std::ceil(guard.dodge), 0.0f, 1000.0f) / 1000.0f;
  // Equality counts as critical, hence the added one: a value of 49 wins on draws 0 to 49, which
  // is 5 %, and a value of 0 still gives 0.1 %.
  const float critical = std::clamp(std::floor(blow.critical) + 1.0f, 0.0f, 1000.0f) / 1000.0f;
  // Percentages are per mille: attack 200 with percent 500 and value 30 makes 30 + 200 * 1.5 =
  // 330.
  const float raw = blow.buffValue + blow.attack * (1.0f + blow.buffPercent / 1000.0f);
  const float rawCritical = raw * (1.0f + blow.criticalDamage / 1000.0f);
  // Defence comes off after the spread. A hit of 100 against defence 80 leaves 101 - 80 = 21;
  // against 150 it would be negative, so the floor gives 101 * 0.015, about 1.5.
  auto through = [&guard](float hit) {
    const float d = hit * MeanSpread - guard.defense;
    return d < 0.0f ? hit * MeanSpread * MeanFloor : d;
  };
  // Normal and critical hits pass defence separately before being weighted, because the floor
  // would make a single averaged hit come out differently.
  return std::max(0.0f, (1.0f - dodged) * ((1.0f - critical) * through(raw) + critical * through(rawCritical)));
}

Fight_Forecast Fight_Forecast::Of(const Side& hero, const Side& monster) {
  Fight_Forecast f;
  f.known = true;
  // Zero is reserved for a side that does no harm, so a real count is at least 1. Life 250 against
  // a mean of 100 gives 3.
  f.hitsToWin = hero.meanDamage > 0.0f ? std::max(1, CountUpTo(monster.life / hero.meanDamage)) : 0;
  f.blowsToLose = monster.meanDamage > 0.0f ? std::max(1, CountUpTo(hero.life / monster.meanDamage)) : 0;
  if (f.hitsToWin == 0) {
    // The hero cannot win: every blow it can take comes.
    f.blowsTaken = f.blowsToLose;
    f.threat = Threat::Deadly;
  } else {
    // The first hit comes at once; the monster answers at once and then each
    // time its blow is ready, strictly before the hero's last hit.
    const float fight = static_cast<float>(f.hitsToWin - 1) * std::max(hero.cooldownSeconds, TapSeconds);
    const float every = std::max(monster.cooldownSeconds, TapSeconds);
    // Four hits 1.05 s apart last 3.15 s; a monster ready every 1.4 s strikes at 0, 1.4 and 2.8,
    // so 3 blows. Were the fight exactly 2.8 s long, the blow at 2.8 would not count. A single-hit
    // win takes none.
    f.blowsTaken = f.hitsToWin > 1 ? CountUpTo(fight / every) : 0;
  }
  f.lifeLost = static_cast<float>(f.blowsTaken) * monster.meanDamage;
  // The share is not capped at 1, so deadly fights can still be ranked against each other. A hero
  // without life gets a fixed share instead of a division by zero.
  f.lifeShare = hero.life > 0.0f ? f.lifeLost / hero.life : (f.blowsTaken > 0 ? 1.0f : 0.0f);
  // With life 100 and blows of 30 the hero falls on the fourth. Taking 4 is deadly, 3 is a share
  // of 0.9 and hard, 2 is 0.6 and risky, 1 is 0.3 and easy.
  if (f.hitsToWin == 0 || (f.blowsToLose > 0 && f.blowsTaken >= f.blowsToLose) || hero.life <= 0.0f)
    f.threat = Threat::Deadly;
  else if (f.lifeShare < EasyShare)
    f.threat = Threat::Easy;
  else if (f.lifeShare < RiskyShare)
    f.threat = Threat::Risky;
  else
    f.threat = Threat::Hard;
  return f;
}

Fight_Forecast Fight_Forecast::Of(const Player_Data& hero, const Monster_Data& monster) {
  return Of(hero, monster, hero.nowlife);
}

Fight_Forecast Fight_Forecast::Of(const Player_Data& hero, const Monster_Data& monster, int heroLife) {
  const std::shared_ptr<Skill_Data> strike = HeroSkill();
  const std::shared_ptr<Skill_Data> answer = monster.mSkilldataList.empty() ? nullptr : monster.mSkilldataList.front();
  // The empty forecast has known false, so Winnable() is false for it as well.
  if (!hero.attribute_basedata || !monster.attribute_basedata || !strike || !answer || !strike->skill_basedata ||
      !answer->skill_basedata)
    return {};
  const Attribute_BaseData& h = *hero.attribute_basedata;
  const Attribute_BaseData& m = *monster.attribute_basedata;

  Blow heroBlow;
  heroBlow.attack = static_cast<float>(h.attack);
  heroBlow.critical = static_cast<float>(h.critical);
  heroBlow.criticalDamage = static_cast<float>(h.critical_dmg);
  // An unmarked monster (isboss 0) strikes with twice its attack attribute, one with mark 1 with
  // three times.
  Blow monsterBlow;
  // The monster's attack factor is a uniform 0.9 to 1.1, plus its boss mark, plus one.
  monsterBlow.attack = (1.0f + static_cast<float>(monster.isboss) + 1.0f) * static_cast<float>(m.attack);
  monsterBlow.critical = static_cast<float>(m.critical);
  monsterBlow.criticalDamage = static_cast<float>(m.critical_dmg);

  Side heroSide;
  // The guards are crossed: each side's blow meets the other's defence and dodge, while its
  // cooldown depends on its own speed.
  heroSide.meanDamage = CastDamage(*strike, heroBlow, {static_cast<float>(m.defense), static_cast<float>(m.dodge)});
  heroSide.cooldownSeconds = Paced(Skill_Manager::CoolTime_Of(*strike->skill_basedata, h.speed));
  heroSide.life = static_cast<float>(heroLife);
  Side monsterSide;
  monsterSide.meanDamage =
      CastDamage(*answer, monsterBlow, {static_cast<float>(h.defense), static_cast<float>(h.dodge)});
  monsterSide.cooldownSeconds = Paced(Skill_Manager::CoolTime_Of(*answer->skill_basedata, m.speed));
  monsterSide.life = static_cast<float>(monster.nowlife);
  return Of(heroSide, monsterSide);
}

const char* Fight_Forecast::Word(Threat threat) {
  switch (threat) {
    case Threat::Easy: return "EASY";
    case Threat::Risky: return "RISKY";
    case Threat::Hard: return "HARD";
    case Threat::Deadly: return "DEADLY";
  }
  return "";
}

const char* Fight_Forecast::Colour(Threat threat) {
  switch (threat) {
    case Threat::Easy: return "#6CCB5FFF";
    case Threat::Risky: return "#E8B64CFF";
    case Threat::Hard: return "#F08A3CFF";
    case Threat::Deadly: return "#E5483CFF";
  }
  return "#FFFFFFFF";
}

std::string Fight_Forecast::Summary() const {
  if (!known) return "";
  // A dash stands for a count of 0, a side whose blows do no harm.
  const std::string win = hitsToWin > 0 ? std::to_string(hitsToWin) : "-";
  const std::string lose = blowsToLose > 0 ? std::to_string(blowsToLose) : "-";
  return "Win in " + win + " · lose in " + lose;
}

std::string Fight_Forecast::Defeat_Advice(const Player_Data& hero, const Monster_Data& monster, bool restOnBoard) {
  if (!hero.attribute_basedata) return "";
  const int fullLife = std::max(hero.Maxlife, hero.attribute_basedata->life);
  const Fight_Forecast atFull = Of(hero, monster, fullLife);
  if (!atFull.Known()) return "";
  if (atFull.Winnable())
    return restOnBoard ? "At full life you would have won: take the Rest card when your life runs low."
                       : "At full life you would have won: fight while your life is high.";
  // How much more attack, or life, the fight wanted at full life.
  Player_Data stronger = hero;
  // The copied hero still shares the live attribute record, so it gets its own; otherwise the
  // trials below would change the real hero.
  auto attributes = std::make_shared<Attribute_BaseData>(*hero.attribute_basedata);
  stronger.attribute_basedata = attributes;
  auto needed = [&](auto raise) -> float {
    const Attribute_BaseData base = *hero.attribute_basedata;
    // Tries 1.25, 1.5625 and so on, 18 steps up to about 55.5. Each trial starts again from the
    // base values, so raises do not compound and nothing of the attack search leaks into the life
    // search. The first winning step is returned, which may be somewhat more than the least
    // needed; -1 means none won.
    for (float factor = 1.25f; factor <= 64.0f; factor *= 1.25f) {
      *attributes = base;
      // Must run before the forecast, whose life argument includes whatever life the raise has
      // just added.
      const float extra = raise(*attributes, factor);
      if (Of(stronger, monster, fullLife + (attributes->life - base.life)).Winnable()) return extra;
    }
    return -1.0f;
  };
  // Counting from at least 1 lets an attack of 0 grow: the first step makes it 2.
  const float attack = needed([](Attribute_BaseData& a, float f) {
    const int before = a.attack;
    a.attack = static_cast<int>(std::ceil(static_cast<float>(std::max(1, a.attack)) * f));
    return static_cast<float>(a.attack - before);
  });
  const float life = needed([](Attribute_BaseData& a, float f) {
    const int before = a.life;
    a.life = static_cast<int>(std::ceil(static_cast<float>(std::max(1, a.life)) * f));
    return static_cast<float>(a.life - before);
  });
  std::string line = "This fight was deadly even at full life";
  if (attack > 0.0f && life > 0.0f)
    line += ": about +" + Number(attack) + " attack or +" + Number(life) + " life would have won it";
  else if (attack > 0.0f)
    line += ": about +" + Number(attack) + " attack would have won it";
  else if (life > 0.0f)
    line += ": about +" + Number(life) + " life would have won it";
  return line + ". Strengthen gear, learn talents, or skip cards marked DEADLY.";
}
