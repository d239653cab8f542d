// The hero's card and attribute list, the life and experience bars, the power
// label, and the skill and buff views on the battle panel.
#include "BattleScreenWorld.h"
#include "battle/sBattle_Slider.h"
#include "battle/sPlayer_Logic.h"
#include "battle/sPlayer_Power.h"
#include "battle/sPlayer_Slider.h"
#include "core/Data_String.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "skills/Buff_Data.h"
#include "skills/Skill_Data.h"

namespace {
// Drives the views on the battle panel directly or by button clicks and reads back their labels,
// sliders, images and child nodes. Most tests call Start(), which builds the managers and enters
// the panel once; changes to the record or the dungeon table come before it so that the managers
// start from them. The weights here give every card kind except Monster a zero, so each slot a
// test picks holds a monster.
constexpr std::initializer_list<int> OnlyMonsters = {1, 0, 0, 0, 0, 0};
}

// The helpers look the hero's card up on every call and do not check for null, so they need a
// panel built by Start(). The life bar node carries two components: sBattle_Slider takes the hits
// and heals, and platform::Slider holds the resulting value.
class ViewsTest : public BattleScreenWorld {
 protected:
  platform::Node* HeroCard() { return View()->Find("1"); }
  sBattle_Slider& HeroBar() { return *HeroCard()->Find("Slider_HealthBar_Miniboss")->GetComponent<sBattle_Slider>(); }
  platform::Slider& HeroSlider() {
    return *HeroCard()->Find("Slider_HealthBar_Miniboss")->GetComponent<platform::Slider>();
  }
};

TEST_F(ViewsTest, HeroCardIsBuiltOnceAtItsPlace) {
  Start(OnlyMonsters);
  platform::Node* card = HeroCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Hero().node_player.get(), card);
  EXPECT_FLOAT_EQ(card->LocalPosition().y, View()->Find("CharacterPos")->LocalPosition().y);
  for (const char* hidden : {"Image_CharacterIcon", "Image_CharacterFrame", "Image_CharacterBg"})
    EXPECT_FALSE(card->Find(hidden)->ActiveSelf()) << hidden;
  EXPECT_EQ(HeroSlider().maxValue, 1000.0f);
  EXPECT_EQ(HeroSlider().value, 1000.0f);
  EXPECT_EQ(Text(card, "PlayerLevel/Text_LevelNum"), "1");
  // Start() has already entered the panel, so this second entry must reuse the hero's card instead
  // of adding another node "1".
  Panel().OnEner();
  int heroes = 0;
  for (platform::Node* n : View()->Children()) heroes += n->Name() == "1";
  EXPECT_EQ(heroes, 1);
}

TEST_F(ViewsTest, LifeLineColourFollowsTheShareOfLifeLeft) {
  Services();
  Record().PlayerLevel = 91;  // life 10000
  Start(OnlyMonsters);
  // The cases sit on both sides of each limit: above 50% uses colour 1, from 50% down to 20%
  // inclusive colour 4, below 20% colour 5. With 10000 life one point is 0.01%, so 5001 and 5000
  // fall on different sides.
  struct Case {
    int life;
    int colour;  // entry of the quality colours
    const char* percent;
  } cases[] = {{6000, 1, "60.00%"}, {5001, 1, "50.01%"}, {5000, 4, "50.00%"},
               {2000, 4, "20.00%"}, {1999, 5, "19.99%"}, {0, 5, "0.00%"}};
  platform::Node* lifeRow = View()->Find("AttritubuList")->Child(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    Hero().nowlife = c.life;
    // Writing nowlife directly redraws nothing, so the list is refreshed by hand. RawText then
    // keeps the colour tags that Text would strip.
    sPlayer_Logic::instance->updata_PlayerAttritube();
    const std::string hex = Data_String::ItemColor[static_cast<std::size_t>(c.colour)].ToHex();
    EXPECT_EQ(RawText(lifeRow, "Text_attvalue"), Join("<color=#", hex, ">", c.life, "</color>"));
    EXPECT_EQ(RawText(lifeRow, "Text_percent"), Join("<color=#", hex, ">", c.percent, "</color>"));
  }
  platform::Node* list = View()->Find("AttritubuList");
  EXPECT_EQ(Text(list->Child(1), "Text_attvalue"), "100");
  EXPECT_EQ(Text(list->Child(2), "Text_attvalue"), "0");
  EXPECT_EQ(Text(list->Child(3), "Text_attvalue"), "5");
}

TEST_F(ViewsTest, LifeBarFollowsHitsAndHealsWithinItsRange) {
  Start(OnlyMonsters);
  // A hit lists life left, damage, critical and dodge. The bar takes the life left rather than
  // subtracting: from 600, a hit of 150 with 449 left shows 449, not 450. With zero damage it
  // stays at 600 even though the hit says 1000.
  struct Case {
    const char* name;
    std::vector<int> hit;  // empty: heal by `heal`
    int heal;
    float expected;
    const char* tip;  // nullptr: no floating text
  } cases[] = {
      {"zero hit", {1000, 0, 0, 0}, 0, 600.0f, nullptr},
      {"dodged", {1000, 0, 0, 1}, 0, 600.0f, "damage 0 0 1"},
      {"critical hit", {500, 100, 1, 0}, 0, 500.0f, "damage 100 1 0"},
      {"overkill", {0, 900, 0, 0}, 0, 0.0f, "damage 900 0 0"},
      {"truncated damage", {449, 150, 0, 0}, 0, 449.0f, "damage 150 0 0"},
      {"heal past full", {}, 5000, 1000.0f, "recover 5000"},
      {"zero heal", {}, 0, 600.0f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the bar back to 600 of 1000, so no case depends on the one before.
    HeroBar().Init_Slider(1000, 600);
    screen.calls.clear();
    if (c.hit.empty())
      HeroBar().Update_Slider(c.heal);
    else
      HeroBar().Update_Slider(c.hit);
    EXPECT_EQ(HeroSlider().value, c.expected);
    if (c.tip) {
      EXPECT_EQ(screen.calls, std::vector<std::string>{c.tip});
    } else {
      EXPECT_TRUE(screen.calls.empty());
    }
  }
  HeroBar().Init_Slider(800, 0);
  EXPECT_EQ(HeroSlider().value, 800.0f) << "0 means full";
  EXPECT_EQ(Text(HeroCard(), "Slider_HealthBar_Miniboss/Text_Life"), "800");
}

TEST_F(ViewsTest, ExperienceBarShowsTwoDecimals) {
  Start(OnlyMonsters);
  auto* exp = HeroCard()->GetComponent<sPlayer_Slider>();
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(Hero().Get_ExpSlider(), exp);
  // The level passed in sets the need, not the hero's own level 1: 1234 / 5000 = 24.68%. The
  // slider holds the same percentage, not a fraction of one.
  exp->Update_Slider(50, 1234);  // level 50 needs 5000
  EXPECT_EQ(Text(HeroCard(), "PlayerLevel/Text_Exp"), "24.68%");
  EXPECT_EQ(Text(HeroCard(), "PlayerLevel/Text_LevelNum"), "50");
  EXPECT_NEAR(HeroCard()->Find("PlayerLevel/Slider_Level")->GetComponent<platform::Slider>()->value, 24.68f, 1e-3f);
}

TEST_F(ViewsTest, PowerLabelGroupsThousandsAndIsEmptyAtZero) {
  platform::Node* block = platform::Node::Create("Power");
  platform::Node::Create("Text_Power", block)->AddComponent<platform::Label>();
  auto* power = block->AddComponent<sPlayer_Power>();
  EXPECT_EQ(IPowerView::instance, power);
  // Adding the component fills IPowerView::instance and destroying its node empties it. Zero comes
  // after 999, which shows that the old text is cleared.
  for (auto [value, text] : {std::pair{1234567, "1,234,567"}, {999, "999"}, {0, ""}}) {
    power->Update_Power(value);
    EXPECT_EQ(Text(block, "Text_Power"), text);
  }
  platform::Destroy(block);
  EXPECT_EQ(IPowerView::instance, nullptr);
}

TEST_F(ViewsTest, SkillCellCastsOnlyWhenCooledDown) {
  // Must precede Start(), as it replaces the dungeon table written by SetUp. A Tank's 1000000 life
  // outlasts the hits, so the same monster can be measured throughout.
  Dungeons(Tank);
  Start(OnlyMonsters);
  platform::Node* cell = View()->Find("SkillList/skill1/4004");
  ASSERT_NE(cell, nullptr);
  const auto skill = Skills().battle_skillList.at(4004);
  EXPECT_EQ(skill->node_skillcell.get(), cell);
  EXPECT_EQ(cell->Find("Image_icon")->GetComponent<platform::Image>()->sprite, "UI/Skill/4004");
  platform::Node* overlay = cell->Find("Image_Cool");
  EXPECT_FALSE(overlay->ActiveSelf());
  auto* button = cell->Find("Button_SpellSkill")->GetComponent<platform::Button>();

  const auto monster = Card(5)->monster_data;
  // Fixes the target, so the hit lands on the monster whose life is compared.
  skill->node_formulate = monster->node_monster;
  button->Click();
  const int afterHit = monster->nowlife;
  EXPECT_LT(afterHit, 1000000);
  EXPECT_TRUE(overlay->ActiveSelf());
  Advance(0.45);
  const float fill = overlay->GetComponent<platform::Image>()->fillAmount;
  // After 0.45 s of the 1 s cooldown about 0.55 is left; the tolerance accepts 0.39 to 0.61.
  EXPECT_NEAR(fill, 0.5f, 0.11f);
  button->Click();
  EXPECT_EQ(monster->nowlife, afterHit) << "a tap while cooling does nothing";
  EXPECT_LE(overlay->GetComponent<platform::Image>()->fillAmount, fill) << "the cooldown did not restart";
  // 0.45 + 0.7 = 1.15 s is past the cooldown. Had the second tap restarted it, 0.3 s would remain
  // and the overlay would still be active.
  Advance(0.7);
  EXPECT_FALSE(overlay->ActiveSelf());
  button->Click();
  EXPECT_LT(monster->nowlife, afterHit);
}

TEST_F(ViewsTest, OnlyShownBuffsMakeOneIconThatCountsStacks) {
  Dungeons(Tank);
  Start(OnlyMonsters);
  const auto monster = Card(5)->monster_data;
  platform::Node* icons = monster->node_monster->Find("Buff_List");
  Click(Card(5));  // the hidden damage buff
  EXPECT_EQ(icons->ChildCount(), 0);

  const auto mark = Skills().Get_SkillBaseData(4202);
  // Buff 102 stacks up to 3, so two casts stay below the limit and must leave one icon reading 2.
  // Text_Time shows the stack count here, not seconds.
  for (int cast = 0; cast < 2; ++cast) {
    mark->node_sourcer = Hero().node_player;
    mark->node_formulate = monster->node_monster;
    Skills().Spell_Skill(mark);
  }
  ASSERT_EQ(icons->ChildCount(), 1);
  platform::Node* icon = icons->Child(0);
  EXPECT_EQ(icon->Name(), "102");
  EXPECT_EQ(Text(icon, "Text_Time"), "2");
  EXPECT_EQ(icon->Find("Image_icon")->GetComponent<platform::Image>()->sprite, "UI/Buff/102");
}
