// The card board: deals, row changes with their timing, event cards, the
// exchange of blows, boss rows, kill rewards and defeat.
#include <set>

#include "BattleScreenWorld.h"
#include "core/card_trigger.h"
#include "platform/Image.h"
#include "skills/Skill_Data.h"

namespace {
// The place of the 1 in these lists, counted from 0, picks the only card kind that Start deals. It
// agrees with the trigger types in EventCardLabels: place 3 is Rest, type 3, and the list with its
// 1 at place 5 deals Treasure, type 5.
constexpr std::initializer_list<int> OnlyMonsters = {1, 0, 0, 0, 0, 0};
constexpr std::initializer_list<int> OnlyRest = {0, 0, 0, 1, 0, 0};
constexpr std::initializer_list<int> OnlyRandEvent = {0, 0, 0, 0, 1, 0};

// The test monsters have type 3000 + layer, so type 3002 gives layer 2. A card without a monster
// gives -1, which no layer can equal.
int LayerOf(const Card_Data& card) { return card.monster_data ? card.monster_data->typeid_ - 3000 : -1; }
}  // namespace

// Card(slot) finds a card by its present place, counted from 1, so the same number means another
// card once a row has left. Tests that follow one card through several rows therefore hold on to
// the card or its node, not to its slot. Click, Advance and SettleRow come from the base world and
// drive the tap, the clock and the wait for the next row.
class BoardTest : public BattleScreenWorld {
 protected:
  // Every card sits on the marker of its place in the list and can be tapped,
  // but for a taken event card or a fallen monster, which wait for their row.
  void ExpectSettledBoard() {
    // An ASSERT in a helper ends only the helper, so the calling test still runs on. The size
    // comes first because the loop looks up slots 1 to 9.
    ASSERT_EQ(Board().BattleCardList.size(), 9u);
    for (int slot = 1; slot <= 9; ++slot) {
      platform::Node* n = Card(slot)->node_Card.get();
      ASSERT_NE(n, nullptr) << "slot " << slot;
      const platform::Vec3 at = n->LocalPosition();
      const platform::Vec3 marker = Board().BattlePosList.at(slot);
      EXPECT_FLOAT_EQ(at.x, marker.x) << "slot " << slot;
      EXPECT_FLOAT_EQ(at.y, marker.y) << "slot " << slot;
      const Card_Data& card = *Card(slot);
      // Event cards have no monster data and rely on the spent flag, while a monster is out once
      // its life is 0 or less. The null test has to come before the life is read.
      const bool spent = card.spent || (card.monster_data && card.monster_data->nowlife <= 0);
      // This is compared both ways: a live card with a dead button fails, and so does a spent card
      // that can still be tapped.
      EXPECT_EQ(n->Find("Button_Click")->GetComponent<platform::Button>()->interactable, !spent) << "slot " << slot;
    }
  }
};

TEST_F(BoardTest, FirstBoardDealsNineCardsFromFiveDungeons) {
  Start(OnlyMonsters);
  ExpectSettledBoard();
  std::vector<int> indexes, layers;
  for (const auto& card : Board().BattleCardList) {
    indexes.push_back(card->pos_card);
    layers.push_back(LayerOf(*card));
  }
  // The first board takes two cards from a layer: slot s has index 1 + (s - 1) % 2 and layer (s -
  // 1) / 2. Slot 4 gives index 2 in layer 1, and slot 9 is left alone in layer 4, the fifth
  // dungeon.
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1}));
  EXPECT_EQ(layers, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(Board().MovePos, 376.0f);
  EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0u);
}

TEST_F(BoardTest, EnteringAgainKeepsTheBoard) {
  Start(OnlyMonsters);
  const platform::Node* first = Card(1)->node_Card.get();
  Panel().OnEner();
  EXPECT_EQ(Board().BattleCardList.size(), 9u);
  // A fresh deal would also give nine cards; only the unchanged node shows that the old ones were
  // kept.
  EXPECT_EQ(Card(1)->node_Card.get(), first);
}

// kinds is a vector so that a case holds its own numbers and can be compared with == later. The
// name becomes part of the test name, so it may hold only letters, digits and underscores.
struct RowEndCase {
  const char* name;
  std::vector<int> kinds;
  int slot;  // the card taken
};

class RowEndTest : public BoardTest, public ::testing::WithParamInterface<RowEndCase> {};

TEST_P(RowEndTest, TopRowLeavesAndANewRowSlidesInOneLayerDeeper) {
  Start(GetParam().kinds);
  const auto taken = Card(GetParam().slot);
  // The nodes of the two lower rows are noted before the tap, to show later that the same cards
  // moved up and were not rebuilt.
  std::vector<platform::Node*> stay;
  for (int slot = 4; slot <= 9; ++slot) stay.push_back(Card(slot)->node_Card.get());

  Click(taken);
  EXPECT_EQ(Board().BattleCardList.size(), 6u) << "the top row leaves at once";
  // The steps straddle the 0.3 s wait: at 0.25 s nothing is dealt, and 0.1 s more, at 0.35 s, the
  // new row is there but still sliding.
  Advance(0.25);
  EXPECT_EQ(Board().BattleCardList.size(), 6u) << "the next row waits 0.3 s";
  EXPECT_EQ(DungeonsNow().nowdungeon, FirstDungeon);
  Advance(0.1);
  ASSERT_EQ(Board().BattleCardList.size(), 9u);
  EXPECT_EQ(DungeonsNow().nowdungeon, FirstDungeon + 1);
  for (int slot = 1; slot <= 9; ++slot)
    EXPECT_FALSE(Card(slot)->node_Card->Find("Button_Click")->GetComponent<platform::Button>()->interactable)
        << "no taps while sliding, slot " << slot;
  // By now 1.2 s have passed since the tap, when the slide must be over and the buttons on again.
  Advance(0.85);
  ExpectSettledBoard();
  // Each card moved up three places: old slot 4 was stored at index 0 and is now slot 1, and old
  // slot 9 is now slot 6.
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(Card(slot)->node_Card.get(), stay[static_cast<std::size_t>(slot - 1)]);
  // Rest cards have no monster, so LayerOf would give -1 for them; layers are checked for monster
  // boards only.
  if (GetParam().kinds == std::vector<int>(OnlyMonsters)) {
    std::vector<int> indexes;
    for (int slot = 7; slot <= 9; ++slot) {
      indexes.push_back(Card(slot)->pos_card);
      EXPECT_EQ(LayerOf(*Card(slot)), 2) << "one layer below the new current one";
    }
    // A later row is three cards of one layer with indexes 0, 1 and 2, unlike the first board,
    // which uses 1 and 2 only.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
  }
  EXPECT_EQ(Record().NowDungeon, FirstDungeon + 1);
  EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0u);
}

// One case for each row of the board: whichever row the taken card lies in, it is the top row that
// leaves.
INSTANTIATE_TEST_SUITE_P(Cards, RowEndTest,
                         ::testing::Values(RowEndCase{"KillInTheMiddleRow", OnlyMonsters, 5},
                                           RowEndCase{"KillInTheTopRow", OnlyMonsters, 2},
                                           RowEndCase{"RestCardInTheBottomRow", OnlyRest, 8}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoardTest, RowsEndedBeforeTheDealStillLeaveNineCardsOnTheGrid) {
  Start(OnlyRest);
  Click(Card(7));
  Advance(0.1);
  Click(Card(5));  // another card is still tappable in the 0.3 s gap (Card(4) is the spent one)
  // Two rows have now left before either was replaced, so 9 - 3 - 3 cards remain. Both owed rows
  // must be dealt, which is why the dungeon ends two layers deeper.
  EXPECT_EQ(Board().BattleCardList.size(), 3u);
  SettleRow();
  ExpectSettledBoard();
  EXPECT_EQ(DungeonsNow().nowdungeon, FirstDungeon + 2);
}

TEST_F(BoardTest, ARowDueWhileThePanelWasHiddenIsDealtOnReturn) {
  Start(OnlyRest);
  Click(Card(1));
  View()->SetActive(false);
  // A full second is well past the 0.3 s wait, yet the count stays at six while the view is
  // inactive. The deal has to be picked up by OnEner after the view is active again.
  Advance(1.0);
  EXPECT_EQ(Board().BattleCardList.size(), 6u);
  View()->SetActive(true);
  Panel().OnEner();
  SettleRow();
  ExpectSettledBoard();
}

TEST_F(BoardTest, EventCardLabels) {
  Start(OnlyMonsters);
  // The price is 5000 gold a point, so 7 points cost 35000 and 19 cost 95000. The value of a rest
  // card is in tenths of a percent: 300 is shown as +30%.
  struct Case {
    int kind, value;
    const char* text;
    const char* price;  // nullptr: no price block
    const char* note;   // nullptr: no note
    const char* picture;
  } cases[] = {
      {8, 7, "Life+7", "35000", nullptr, "UI/Common/Event8"},
      {9, 19, "Attack+19", "95000", nullptr, "UI/Common/Event9"},
      {10, 1, "Defense+1", "5000", nullptr, "UI/Common/Event10"},
      {3, 300, "Rest", nullptr, "+30%", "UI/Common/Event3"},
      {5, 0, "Treasure", nullptr, nullptr, "UI/Common/Event5"},
      {2, 0, "Shop", nullptr, nullptr, "UI/Common/Event2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Card_Data card;
    card.triggerType = c.kind;
    card.Value = c.value;
    Board().CreateCell(card);
    platform::Node* n = card.node_Card.get();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Text(n, "Text_EventValue"), c.text);
    EXPECT_EQ(n->Find("Status_Gold")->ActiveSelf(), c.price != nullptr);
    if (c.price) {
      EXPECT_EQ(Text(n, "Status_Gold/Text_Gold"), c.price);
    }
    EXPECT_EQ(n->Find("Event_Text")->ActiveSelf(), c.note != nullptr);
    if (c.note) {
      EXPECT_EQ(Text(n, "Event_Text"), c.note);
    }
    for (const char* hidden : {"Image_BossIcon", "Slider_HealthBar", "Image_Monstericon", "Lv"})
      EXPECT_FALSE(n->Find(hidden)->ActiveSelf()) << hidden;
    EXPECT_EQ(n->Find("Image_cardicon")->GetComponent<platform::Image>()->sprite, c.picture);
    // Each case builds its own cell for a local card, so the node is removed before the next case
    // and cells do not pile up in the view.
    platform::Destroy(n);
  }
}

struct BuyCase {
  const char* name;
  std::int64_t gold;
  bool bought;
};

class RandEventTest : public BoardTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(RandEventTest, LifeCardCostsFiveThousandAPointAndEndsTheRowEitherWay) {
  Services();
  Record().Gold_L = GetParam().gold;
  Start(OnlyRandEvent);
  const auto card = Card(4);
  // The dealt card is turned into a known one before the tap: 7 points of life at 5000 each cost
  // 35000. The two cases hold exactly that much and one gold less.
  card->triggerType = static_cast<int>(card_trigger::Life);
  card->Value = 7;
  Players().Set_NowLife(500);
  const int lifeBefore = Hero().attribute_basedata->life;

  Click(card);
  EXPECT_EQ(Board().BattleCardList.size(), 6u) << "the row ends";
  if (GetParam().bought) {
    EXPECT_EQ(Wallet().GetGold(), GetParam().gold - 35000);
    EXPECT_EQ(Hero().attribute_basedata->life, lifeBefore + 7);
    // Buying raises the current life along with the maximum: 500 + 7 = 507.
    EXPECT_EQ(Hero().nowlife, 507);
    EXPECT_TRUE(screen.Has("sound Quest"));
    EXPECT_EQ(screen.Count("toast"), 0);
  } else {
    EXPECT_EQ(Wallet().GetGold(), GetParam().gold);
    EXPECT_EQ(Hero().attribute_basedata->life, lifeBefore);
    EXPECT_TRUE(screen.Has("toast 1 1 "));
    EXPECT_TRUE(screen.Has("sound error"));
  }
  SettleRow();
  ExpectSettledBoard();
}

INSTANTIATE_TEST_SUITE_P(Gold, RandEventTest,
                         ::testing::Values(BuyCase{"Enough", 35000, true}, BuyCase{"OneShort", 34999, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoardTest, RestCardHealsThirtyPercentOfMaxlife) {
  Start(OnlyRest);
  Players().Set_NowLife(100);
  Click(Card(2));
  // The share is taken from the maximum of 1000, not from what is left or lost: 30% of the present
  // 100 would heal 30, and of the lost 900 it would heal 270.
  EXPECT_EQ(Hero().nowlife, 100 + 300);
  EXPECT_TRUE(screen.Has("recover 300"));
  EXPECT_TRUE(screen.Has("sound recover"));
}

// A taken card in a lower row climbs with the board for two more rows: it must
// pay once, and a fallen monster's card must not start a fight.
TEST_F(BoardTest, ATakenCardIsSpentUntilItsRowLeaves) {
  Start({0, 0, 0, 0, 0, 1});
  const std::int64_t gold = Wallet().GetGold();
  const auto treasure = Card(8);
  Click(treasure);
  EXPECT_EQ(Wallet().GetGold(), gold + 77);
  EXPECT_TRUE(treasure->spent);
  auto* button = treasure->node_Card->Find("Button_Click")->GetComponent<platform::Button>();
  // The treasure starts in slot 8, climbs to slot 5 and then slot 2, and leaves with the third row
  // to end. Each pass taps another treasure in slot 1, so the gold is up by 77 in the first pass
  // and by 154 in the second.
  for (int row = 0; row < 2; ++row) {
    SettleRow();
    ASSERT_TRUE(treasure->node_Card) << "the card stays until its own row leaves";
    EXPECT_FALSE(button->interactable) << "still deaf after the slide";
    // Even a click that reaches it pays nothing and ends no row.
    const int layer = DungeonsNow().nowdungeon;
    // This goes straight to the button although it is not interactable, so the click handler has
    // to refuse a spent card by itself. Half a second is enough for a wrongly ended row to show as
    // a deeper dungeon.
    button->Click();
    Advance(0.5);
    EXPECT_EQ(DungeonsNow().nowdungeon, layer);
    EXPECT_EQ(Wallet().GetGold(), gold + 77 * (row + 1));
    Click(Card(1));  // the top row's own card ends the row
  }
  SettleRow();
  EXPECT_FALSE(treasure->node_Card) << "gone with its row";
}

TEST_F(BoardTest, AFallenMonstersCardTakesNoTaps) {
  Start(OnlyMonsters);
  const auto fallen = Card(5);
  // With one life left the first blow fells the monster. Its card is in the middle row, so it is
  // still on the board, in slot 2, after the next deal.
  fallen->monster_data->nowlife = 1;
  Players().Set_NowLife(100000);
  Click(fallen);
  SettleRow();
  ASSERT_LE(fallen->monster_data->nowlife, 0);
  ASSERT_TRUE(fallen->node_Card);
  EXPECT_FALSE(fallen->node_Card->Find("Button_Click")->GetComponent<platform::Button>()->interactable);
  // The hero's skill is ready again; a click on the fallen card casts nothing.
  Advance(5.0);
  const int layer = DungeonsNow().nowdungeon;
  fallen->node_Card->Find("Button_Click")->GetComponent<platform::Button>()->Click();
  Advance(0.1);
  EXPECT_EQ(DungeonsNow().nowdungeon, layer);
  // A cast would have started the hero's cooldown, which runs for 1 s and would still show 0.1 s
  // after the click. The 5 s wait before it clears the cooldown of the killing blow.
  EXPECT_FALSE(sRoot_InitRoot::instance->skill_manager->battle_skillList.at(4004)->isshowCD);
}

TEST_F(BoardTest, TreasureCardGrantsItsDrop) {
  Start({0, 0, 0, 0, 0, 1});
  const std::int64_t gold = Wallet().GetGold();
  Click(Card(9));
  EXPECT_EQ(Wallet().GetGold(), gold + 77);
  EXPECT_TRUE(screen.Has("sound Box"));
}

TEST_F(BoardTest, BossRowHasExactlyOneBossAndItsKillPaysDropAndGems) {
  Services();
  // Ending one row moves the current dungeon from layer 13 to layer 14, and the row dealt then is
  // the boss row.
  Record().NowDungeon = FirstDungeon + 13;  // the next row's current dungeon has scene 15
  Record().MaxDungeon = FirstDungeon + 13;
  Start(OnlyMonsters);
  for (const auto& card : Board().BattleCardList) EXPECT_EQ(card->monster_data->isboss, 0) << "no boss on the first board";
  Click(Card(1));
  SettleRow();
  ASSERT_EQ(Board().isBossDungeon, 1);
  std::vector<int> bosses;
  for (int slot = 7; slot <= 9; ++slot) bosses.push_back(Card(slot)->monster_data->isboss);
  EXPECT_EQ(bosses, (std::vector<int>{1, 0, 0}));

  platform::Node* boss = Card(7)->node_Card.get();
  EXPECT_TRUE(boss->Find("Image_BossIcon")->ActiveSelf());
  EXPECT_TRUE(boss->Find("Glow/Image_GlowBule")->ActiveSelf());
  EXPECT_EQ(boss->Find("Glow/Image_GlowBule")->GetComponent<platform::Image>()->color.ToHex(), "D8473CFF");
  EXPECT_EQ(boss->Find("Image_Monstericon")->GetComponent<platform::Image>()->sprite.rfind("UI/Monster/boss/", 0), 0u);
  platform::Node* plain = Card(8)->node_Card.get();
  EXPECT_FALSE(plain->Find("Image_BossIcon")->ActiveSelf());
  EXPECT_FALSE(plain->Find("Glow/Image_GlowBule")->ActiveSelf());
  EXPECT_EQ(plain->Find("Image_Monstericon")->GetComponent<platform::Image>()->sprite.rfind("UI/Monster/monster/", 0),
            0u);

  const std::int64_t gold = Wallet().GetGold();
  const int gems = Wallet().GetGem();
  // The log is emptied so that the message found below can only come from this kill.
  log_.Clear();
  Click(Card(7));
  EXPECT_EQ(Wallet().GetGem(), gems + 20);
  // 500 from drop 900500, then (record layer 14 + level 1) x 100 + 10000.
  EXPECT_EQ(Wallet().GetGold(), gold + 500 + 11500);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Debug, "Boss 掉落！！"));
  SettleRow();
  int more = 0;
  for (const auto& card : Board().BattleCardList) more += card->monster_data->isboss;
  EXPECT_EQ(more, 1) << "the next boss row has its own single boss";
}

TEST_F(BoardTest, AKillRunsTheDropItsMonsterRowNames) {
  // Every layer's Rat names drop 900700 (7 gold); no kill falls back to 900500 then.
  std::vector<std::string> monsters;
  for (int layer = 0; layer <= 40; ++layer) monsters.push_back(Join(3000 + layer, ",Rat", layer, ",1,0,0,0,0,0,0,0,0,0,0,900700"));
  Table<Monster_BaseData>("monster_type", monsters);
  std::vector<std::string> drops;
  for (const char* row : {"900000,box,1,1,77,100", "900500,boss,1,1,500,100", "900700,rat,1,1,7,100"}) {
    drops.push_back(row);
    // The rows above fill the first drop group only; groups 2 to 10 get three zeros each, and one
    // more zero closes the row.
    for (int g = 2; g <= 10; ++g) drops.back() += ",0,0,0";
    drops.back() += ",0";
  }
  Table<Item_DropBaseData>("drop_type", drops);
  Services();
  Record().NowDungeon = FirstDungeon + 13;
  Record().MaxDungeon = FirstDungeon + 13;
  Start(OnlyMonsters);

  std::int64_t gold = Wallet().GetGold();
  Click(Card(1));
  // The kill itself pays (record layer 13 + level 1) x 100 + 10000 = 11400. The next row raises
  // the record to 14, hence 11500 for the boss. A drop of 7 cannot be mistaken for the 500 of drop
  // 900500.
  EXPECT_EQ(Wallet().GetGold(), gold + 7 + 11400) << "an ordinary monster's own drop";
  SettleRow();
  ASSERT_EQ(Card(7)->monster_data->isboss, 1);
  gold = Wallet().GetGold();
  Click(Card(7));
  EXPECT_EQ(Wallet().GetGold(), gold + 7 + 11500) << "the boss's own drop, not the plain boss drop";
}

TEST_F(BoardTest, KillGoldFollowsRecordLayerAndLevel) {
  Services();
  Record().MaxDungeon = FirstDungeon + 12;
  Record().PlayerLevel = 5;
  Start(OnlyMonsters);
  const std::int64_t gold = Wallet().GetGold();
  Click(Card(3));
  // (record layer 12 + level 5) x 100 + 10000 = 11700. The world's own drop is not part of it,
  // unlike in the two tests above.
  EXPECT_EQ(Wallet().GetGold(), gold + 11700);
  EXPECT_EQ(Record().PlayerExp, 15) << "level x 2 + 5";
}

TEST_F(BoardTest, MonsterStrikesBackWhileTheHerosSkillCools) {
  Dungeons(Tank);
  Start(OnlyMonsters);
  const auto card = Card(5);
  Click(card);
  const int monsterLife = card->monster_data->nowlife;
  const int heroLife = Hero().nowlife;
  EXPECT_LT(monsterLife, 1000000);
  EXPECT_LT(heroLife, 1000);
  EXPECT_TRUE(card->monster_data->node_battle_Slider->ActiveSelf()) << "the life bar shows once tapped";

  Advance(0.6);  // the monster's 500 ms cooldown is over, the hero's 1000 ms one is not
  // Without this check a second tap that does no damage would prove nothing about the cooldown.
  ASSERT_TRUE(Skills().battle_skillList.at(4004)->isshowCD);
  Click(card);
  EXPECT_EQ(card->monster_data->nowlife, monsterLife) << "the hero's skill was cooling";
  EXPECT_LT(Hero().nowlife, heroLife) << "the monster struck back";
  EXPECT_EQ(screen.Count("sound hit_"), 2);
  EXPECT_EQ(Board().BattleCardList.size(), 9u);
}

TEST_F(BoardTest, DefeatShowsThePanelAndDealsAFreshBoard) {
  Dungeons(Brute);  // one blow kills the hero
  Services();
  Record().NowDungeon = FirstDungeon + 10;
  Record().MaxDungeon = FirstDungeon + 10;
  Start(OnlyMonsters);
  std::set<platform::Node*> before;
  for (const auto& card : Board().BattleCardList) before.insert(card->node_Card.get());
  Click(Card(4));

  // The rules' line, then what would have helped: no gain in reach would have won this one.
  EXPECT_EQ(screen.Starting("tips Panel_Tips|DEFEATED|"),
            "tips Panel_Tips|DEFEATED|Battle failed, return 30% of layers!\nThis fight was deadly even at full life. "
            "Strengthen gear, learn talents, or skip cards marked DEADLY.|0.500000");
  // 30% of layer 10 is 3 layers, so the hero goes on from layer 7, with full life again.
  EXPECT_EQ(DungeonsNow().nowdungeon, FirstDungeon + 7);
  EXPECT_EQ(Hero().nowlife, 1000);
  SettleRow();
  ExpectSettledBoard();
  for (const auto& card : Board().BattleCardList) EXPECT_EQ(before.count(card->node_Card.get()), 0u);
  std::size_t live = 0;
  // The list also holds the place markers, which carry the tag BattleMonsterPos and are left out,
  // so only cards are counted.
  for (platform::Node* n : View()->Find("BattleMask/MonsterList")->Children()) live += n->Tag() != "BattleMonsterPos";
  EXPECT_EQ(live, 9u) << "the old cards are gone";
  EXPECT_EQ(Monsters().battle_monsterList->size(), 9u);
  EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0u);
}

TEST_F(BoardTest, DefeatWhileTheNextRowIsDueDealsOnlyTheFreshBoard) {
  // The first board uses indexes 1, 2, 1, 2 and so on, so slot 1 holds a Rat and slot 4 a Brute.
  // Once the top row has left, that Brute stands in slot 1, and the same Click(Card(1)) now meets
  // it.
  Dungeons({0, 0, Brute, 0, 0, 0, 0, 0, 0});  // index 1 a Rat, index 2 a Brute
  Start(OnlyMonsters);
  Click(Card(1));  // a Rat: the row ends
  Advance(0.1);
  Click(Card(1));  // now the first Brute: the hero falls inside the 0.3 s gap
  ASSERT_FALSE(screen.Starting("tips Panel_Tips|DEFEATED|Battle failed, return 30% of layers!\n").empty());
  SettleRow();
  ExpectSettledBoard();
  // Defeat has to cancel the row that was still owed; if it were dealt as well, there would be
  // more than nine cards and monsters.
  EXPECT_FALSE(Board().IsNextRowPending());
  EXPECT_EQ(Monsters().battle_monsterList->size(), 9u);
  Click(Card(3));  // a Rat on the fresh board: taps work again
  EXPECT_EQ(Board().BattleCardList.size(), 6u);
  SettleRow();
  ExpectSettledBoard();
}

TEST_F(BoardTest, HeaderTexts) {
  Services();
  Record().MaxDungeon = FirstDungeon + 30;
  Start(OnlyMonsters);
  // The value is set by hand and the header redrawn, so that the percentage below is a fixed one.
  Board().randbypower = 500;
  Board().Update_DungeonText();
  platform::Node* header = View()->Find("DungeonDic");
  EXPECT_EQ(Text(header, "Text_DungeonDic"), "Cave:1");
  EXPECT_EQ(Text(header, "Status_Gold/Text_Gold"), "+ 40 / M");
  EXPECT_EQ(Text(header, "Text_DungeonDicMax"), "HighestRecord：30");
  EXPECT_EQ(Text(header, "Text_DungeonDicRand"), "More than 2.00 % of global players");
  // Text gives the line without its colour markup, so the markup is looked for in the raw text.
  EXPECT_NE(RawText(header, "Text_DungeonDicRand").find("<color=#"), std::string::npos);
}
