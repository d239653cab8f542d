// Target selection: side, range, the random few, and the run-long nearest memory.
#include "unit/battle/BattleWorld.h"

namespace {

class Skill_SelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SharedRandom::InitState(3u);
    caster_ = platform::Node::Create("1");
  }
  void TearDown() override { platform::Engine::Reset(); }

  // A monster card at x on the board, under its serial.
  platform::NodeRef AddMonster(int serial, float x) {
    auto m = std::make_shared<Monster_Data>();
    m->id = serial;
    platform::Node* card = platform::Node::Create(std::to_string(serial));
    card->SetLocalPosition({x, 0.0f, 0.0f});
    m->node_monster = card->Ref();
    (*monsters_)[serial] = m;
    return m->node_monster;
  }
  platform::NodeRef AddHero(float x) {
    auto h = std::make_shared<Player_Data>();
    platform::Node* card = platform::Node::Create("1");
    card->SetLocalPosition({x, 0.0f, 0.0f});
    h->node_player = card->Ref();
    (*players_)[1] = h;
    return h->node_player;
  }
  static Buff_BaseData Row(int attackTarget, int targetType, int targetValue, int distance) {
    Buff_BaseData row;
    row.attackTarget = attackTarget;
    row.targetType = targetType;
    row.targetValue = targetValue;
    row.selectorDistance = distance;
    return row;
  }
  std::vector<platform::NodeRef> Select(const Buff_BaseData& row) { return selector_.SelectTarget(row, caster_->Ref()); }

  std::shared_ptr<Player_DataMap> players_ = std::make_shared<Player_DataMap>();
  std::shared_ptr<Monster_DataMap> monsters_ = std::make_shared<Monster_DataMap>();
  Skill_Selector selector_{players_, monsters_};
  platform::Node* caster_ = nullptr;
};

TEST_F(Skill_SelectorTest, RandomFewKeepsTheirOrder) {
  std::vector<platform::NodeRef> all;
  for (int i = 0; i < 5; ++i) all.push_back(AddMonster(200002 + i, 10.0f * static_cast<float>(i + 1)));
  std::vector<int> survived(5, 0);
  for (int round = 0; round < 200; ++round) {
    const auto picked = Select(Row(1, 2, 2, 100));
    ASSERT_EQ(picked.size(), 2u);
    const auto first = std::find(all.begin(), all.end(), picked[0]);
    const auto second = std::find(all.begin(), all.end(), picked[1]);
    ASSERT_TRUE(first != all.end() && second != all.end());
    EXPECT_LT(first, second);  // walk order
    ++survived[static_cast<std::size_t>(first - all.begin())];
    ++survived[static_cast<std::size_t>(second - all.begin())];
  }
  for (int n : survived) EXPECT_GT(n, 20);
  // More wanted than there are: every candidate stays.
  EXPECT_EQ(Select(Row(1, 2, 9, 100)), all);
  // Any other kind keeps everything in range; 50 is exactly the range.
  EXPECT_EQ(Select(Row(1, 1, 0, 50)).size(), 5u);
  EXPECT_EQ(Select(Row(1, 1, 0, 49)).size(), 4u);
}

TEST_F(Skill_SelectorTest, NearestIsRememberedWhileItExists) {
  const auto first = AddMonster(200002, 100.0f);
  EXPECT_EQ(Select(Row(1, 0, 0, 1000)), std::vector<platform::NodeRef>{first});
  // It moved away and another is nearer than it is now, but not nearer than 100.
  first->SetLocalPosition({200.0f, 0.0f, 0.0f});
  const auto later = AddMonster(200003, 150.0f);
  EXPECT_EQ(Select(Row(1, 0, 0, 1000)), std::vector<platform::NodeRef>{first});
  // Once it is gone the first monster walked in range takes its place, whatever its distance.
  platform::Destroy(first.get());
  monsters_->erase(200002);
  later->SetLocalPosition({400.0f, 0.0f, 0.0f});
  AddMonster(200004, 450.0f);
  EXPECT_EQ(Select(Row(1, 0, 0, 1000)), std::vector<platform::NodeRef>{later});
  EXPECT_FLOAT_EQ(selector_.MinDistance, 400.0f);
}

TEST_F(Skill_SelectorTest, MonsterSideTiesTakeTheLaterOne) {
  AddMonster(200002, 100.0f);
  const auto later = AddMonster(200003, -100.0f);
  EXPECT_EQ(Select(Row(1, 0, 0, 1000)), std::vector<platform::NodeRef>{later});
}

TEST_F(Skill_SelectorTest, NothingEverInRangeGivesOneEmptyEntry) {
  AddMonster(200002, 500.0f);
  const auto picked = Select(Row(1, 0, 0, 100));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_FALSE(picked[0]);
  EXPECT_TRUE(picked[0] == platform::NodeRef());
  EXPECT_TRUE(Select(Row(1, 2, 1, 100)).empty());
}

TEST_F(Skill_SelectorTest, HeroSideMemoryLeaksIntoAMonsterSidePick) {
  const auto hero = AddHero(50.0f);
  AddMonster(200002, 80.0f);
  EXPECT_EQ(Select(Row(0, 0, 0, 1000)), std::vector<platform::NodeRef>{hero});
  // No monster is as near as 50 and the hero still exists.
  EXPECT_EQ(Select(Row(1, 0, 0, 1000)), std::vector<platform::NodeRef>{hero});
}

}  // namespace
