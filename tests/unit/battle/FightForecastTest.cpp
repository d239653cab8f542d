// The threat mark: what a fight would be, from the hit rules, and what a
// monster card shows before the fight; and a card's name that follows its
// picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/Battle_Manager.h"
#include "battle/Card_Data.h"
#include "battle/Creature_Names.h"
#include "battle/Fight_Forecast.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "player/Attribute_BaseData.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "support/GameHarness.h"

namespace {
using Threat = Fight_Forecast::Threat;
using Side = Fight_Forecast::Side;

constexpr const char* Login = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";

// A blow that never crits (a critical draw is never below 0).
Fight_Forecast::Blow Plain(float attack) {
  Fight_Forecast::Blow b;
  b.attack = attack;
  b.critical = -1.0f;
  return b;
}

TEST(FightForecast, MeanDamageFollowsTheHitRules) {
  struct Case {
    const char* what;
    Fight_Forecast::Blow blow;
    Fight_Forecast::Guard guard;
    float mean;
  };
  Fight_Forecast::Blow buffed = Plain(100.0f);
  buffed.buffValue = 10.0f;
  buffed.buffPercent = 500.0f;
  Fight_Forecast::Blow sure = Plain(100.0f);
  sure.critical = 999.0f;
  sure.criticalDamage = 1000.0f;
  Fight_Forecast::Blow rare = Plain(100.0f);
  rare.critical = 0.0f;  // one hit in a thousand
  rare.criticalDamage = 1000.0f;
  const std::vector<Case> cases = {
      {"the mean spread is 1.01", Plain(100.0f), {0.0f, 0.0f}, 101.0f},
      {"defence comes off", Plain(100.0f), {30.0f, 0.0f}, 71.0f},
      {"defence above the hit lets 1-2 % through", Plain(30.0f), {50.0f, 0.0f}, 30.0f * 1.01f * 0.015f},
      {"the buff adds flat and per mille", buffed, {0.0f, 0.0f}, (10.0f + 150.0f) * 1.01f},
      {"half the blows dodged", Plain(100.0f), {0.0f, 500.0f}, 50.5f},
      {"dodge 1000 always dodges", Plain(100.0f), {0.0f, 1000.0f}, 0.0f},
      {"critical 999 always crits", sure, {0.0f, 0.0f}, 202.0f},
      {"critical 0 crits one hit in a thousand", rare, {0.0f, 0.0f}, 101.0f * 0.999f + 202.0f * 0.001f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Fight_Forecast::MeanDamage(c.blow, c.guard), c.mean, 1e-3f) << c.what;
}

TEST(FightForecast, TheVerdictComparesTheBlowsTakenWithTheBlowsTheHeroCanTake) {
  // The hero hits for 100 every second, the monster for 100 every 1.5 s. A
  // monster of 300 life falls to the third hit, two seconds in: it answers at
  // once and at 1.5 s, so the hero takes two blows.
  struct Case {
    float heroLife, heroHit, monsterLife, monsterHit;
    int hits, blowsToLose, blowsTaken;
    Threat threat;
  };
  const std::vector<Case> cases = {
      {1000, 100, 100, 100, 1, 10, 0, Threat::Easy},     // one hit: no answer at all
      {1000, 100, 300, 100, 3, 10, 2, Threat::Easy},     // 20 % of life
      {500, 100, 300, 100, 3, 5, 2, Threat::Risky},      // 40 %
      {250, 100, 300, 100, 3, 3, 2, Threat::Hard},       // 80 %
      {200, 100, 300, 100, 3, 2, 2, Threat::Deadly},     // the second blow is the last
      {1000, 0, 300, 100, 0, 10, 10, Threat::Deadly},    // hits that do no harm never win
      {100, 100, 300, 0, 3, 0, 2, Threat::Easy},         // blows that do no harm never lose
      {1000, 100, 301, 100, 4, 10, 2, Threat::Easy},     // one point more: one hit more
  };
  for (const Case& c : cases) {
    const Fight_Forecast f = Fight_Forecast::Of(Side{c.heroHit, 1.0f, c.heroLife}, Side{c.monsterHit, 1.5f, c.monsterLife});
    const std::string at = "hero " + std::to_string(c.heroLife) + " vs monster " + std::to_string(c.monsterLife);
    EXPECT_EQ(f.hitsToWin, c.hits) << at;
    EXPECT_EQ(f.blowsToLose, c.blowsToLose) << at;
    EXPECT_EQ(f.blowsTaken, c.blowsTaken) << at;
    EXPECT_EQ(f.threat, c.threat) << at;
  }
  // A quicker hero takes fewer blows for the same hits.
  const Fight_Forecast quick = Fight_Forecast::Of(Side{100, 0.5f, 250}, Side{100, 1.5f, 300});
  EXPECT_EQ(quick.blowsTaken, 1);
  EXPECT_EQ(quick.threat, Threat::Risky);
  EXPECT_EQ(quick.Summary(), "Win in 3 · lose in 3");
}

sRoot_InitRoot& Root() { return *sRoot_InitRoot::instance; }
Player_Data& Hero() { return *Root().player_manager->Player_battle_Data; }

std::vector<std::shared_ptr<Card_Data>> MonsterCards() {
  std::vector<std::shared_ptr<Card_Data>> out;
  for (const auto& card : sBattleCard_Logic::intance->BattleCardList)
    if (card->monster_data) out.push_back(card);
  return out;
}

std::string LabelText(platform::Node* card, const char* path) {
  platform::Node* n = card->Find(path);
  return n && n->GetComponent<platform::Label>() ? n->GetComponent<platform::Label>()->text : "";
}

TEST(ThreatMark, EveryMonsterCardShowsTheVerdictOfItsFightBeforeTheFirstBlow) {
  GameHarness h(31u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  const auto monsters = MonsterCards();
  ASSERT_FALSE(monsters.empty());
  for (const auto& card : monsters) {
    platform::Node* n = card->node_Card.get();
    const Fight_Forecast f = Fight_Forecast::Of(Hero(), *card->monster_data);
    ASSERT_TRUE(f.Known());
    EXPECT_TRUE(n->Find("Threat")->ActiveInHierarchy());
    EXPECT_EQ(LabelText(n, "Threat/Text_Threat"), Fight_Forecast::Word(f.threat));
    EXPECT_EQ(LabelText(n, "Text_Forecast"), f.Summary());
    EXPECT_EQ(f.Summary().rfind("Win in ", 0), 0u);
    // The rules keep the level hidden; the mark is a verdict, never a level.
    EXPECT_FALSE(n->Find("Lv")->ActiveSelf());
    for (char ch : LabelText(n, "Threat/Text_Threat")) EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(ch)));
  }
  // A hero at one life point: every fight is deadly, and the marks say so at once.
  Root().player_manager->Set_NowLife(1);
  h.Advance(0.1);
  for (const auto& card : MonsterCards())
    EXPECT_EQ(LabelText(card->node_Card.get(), "Threat/Text_Threat"), "DEADLY");
}

TEST(ThreatMark, TheHitsToWinAreTheHitsTheFightTakes) {
  // On the shipped content the forecast's hits match the fight's own draws to
  // within one hit; the forecast line gives way to the life bar at the first blow.
  GameHarness h(5u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  int fights = 0;
  for (int round = 0; round < 6; ++round) {
    std::shared_ptr<Card_Data> pick;
    for (const auto& card : MonsterCards())
      if (card->monster_data->nowlife > 0 && Fight_Forecast::Of(Hero(), *card->monster_data).Winnable()) pick = card;
    if (!pick) break;
    Root().player_manager->Set_NowLife(Hero().attribute_basedata->life);
    const Fight_Forecast f = Fight_Forecast::Of(Hero(), *pick->monster_data);
    const std::shared_ptr<Monster_Data> monster = pick->monster_data;
    platform::Node* card = pick->node_Card.get();
    int hits = 0;
    for (int tap = 0; tap < 200 && monster->nowlife > 0 && Hero().nowlife > 0; ++tap) {
      // A cast, dodged or not, is a hit of the forecast.
      if (!Root().skill_manager->battle_skillList.at(4004)->isshowCD) ++hits;
      h.Tap(card->Path() + "/Button_Click");
      if (tap == 0) {
        EXPECT_FALSE(card->Find("Text_Forecast")->ActiveInHierarchy()) << "the bar takes its place";
      }
      h.Advance(Fight_Forecast::TapSeconds);
    }
    if (monster->nowlife > 0) break;  // the hero fell: a draw went the monster's way
    EXPECT_NEAR(hits, f.hitsToWin, 1.0) << "fight " << fights;
    ++fights;
    h.Advance(1.2);
  }
  EXPECT_GE(fights, 3);
}

TEST(ThreatMark, TheDefeatAdviceSaysWhatWouldHaveWon) {
  GameHarness h(13u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  std::shared_ptr<Monster_Data> monster;
  for (const auto& card : MonsterCards())
    if (!monster || card->monster_data->attribute_basedata->life > monster->attribute_basedata->life)
      monster = card->monster_data;
  ASSERT_TRUE(monster);
  Attribute_BaseData& totals = *Hero().attribute_basedata;
  ASSERT_TRUE(Fight_Forecast::Of(Hero(), *monster, totals.life).Winnable());
  // Won at full life: the advice is to rest first (and says so of a rest card on the board).
  Hero().nowlife = 1;
  EXPECT_EQ(Fight_Forecast::Defeat_Advice(Hero(), *monster, true),
            "At full life you would have won: take the Rest card when your life runs low.");
  EXPECT_EQ(Fight_Forecast::Defeat_Advice(Hero(), *monster, false),
            "At full life you would have won: fight while your life is high.");
  // Lost even at full life: it names the attack or life that would have turned it.
  const int attack = totals.attack;
  totals.attack = 1;
  ASSERT_FALSE(Fight_Forecast::Of(Hero(), *monster, totals.life).Winnable());
  const std::string advice = Fight_Forecast::Defeat_Advice(Hero(), *monster, false);
  EXPECT_EQ(advice.rfind("This fight was deadly even at full life: about +", 0), 0u) << advice;
  EXPECT_NE(advice.find(" attack"), std::string::npos) << advice;
  totals.attack = attack;
}

TEST(CardNames, ACardsNameFollowsItsPictureAndTheTableKeepsItsOwn) {
  GameHarness h(77u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap(Login));
  h.Advance(1.0);
  int checked = 0;
  for (int row = 0; row < 8; ++row) {
    for (const auto& card : MonsterCards()) {
      platform::Node* n = card->node_Card.get();
      const std::string picture = n->Find("Image_Monstericon")->GetComponent<platform::Image>()->sprite;
      const std::string word = Creature_Names::Word(picture);
      ASSERT_FALSE(word.empty()) << picture;
      const std::string shown = LabelText(n, "Text_MonsterName");
      EXPECT_NE(shown.find(word), std::string::npos) << shown << " drawn as " << picture;
      for (const char* rank : {"Lurker", "Brute", "Stalker"})
        if (std::string(word).find(rank) == std::string::npos) {
          EXPECT_EQ(shown.find(rank), std::string::npos) << shown;
        }
      // The rules and the logs keep the table's name, rank and all.
      const std::string& table = card->monster_data->monster_basedata->name;
      if (card->monster_data->isboss == 0) {
        EXPECT_TRUE(table.find("Lurker") != std::string::npos || table.find("Brute") != std::string::npos ||
                    table.find("Stalker") != std::string::npos)
            << table;
      }
      ++checked;
    }
    // The next row.
    sBattleCard_Logic::intance->Next_Wave();
    h.Advance(1.5);
  }
  EXPECT_GT(checked, 20);
}

TEST(CardNames, ShownNamesFallBackOnTheTable) {
  Monster_Data m;
  m.typeid_ = -5;  // no shown name for this type
  m.monster_basedata = std::make_shared<Monster_BaseData>();
  m.monster_basedata->name = "Cellar Brute";
  EXPECT_EQ(Creature_Names::Shown_Name(m, "UI/Monster/monster/1"), "Cellar Brute");
  m.typeid_ = 2012;
  EXPECT_EQ(Creature_Names::Shown_Name(m, "UI/Monster/monster/1"), "Cellar Rat");
  EXPECT_EQ(Creature_Names::Shown_Name(m, "UI/Monster/monster/99999"), "Cellar Brute") << "a picture without a word";
}
}  // namespace
