// Skill records, their buff lists, casting and the 0.1 s cooldown steps.
#include "unit/battle/BattleWorld.h"

#include "core/attribute.h"

namespace {

class Skill_ManagerTest : public BattleWorld {
 protected:
  // The hero in battle and a tank to cast at (it outlives any test).
  void Begin() {
    Start();
    EnterBattle();
    tank_ = Monster(Deal(6))->node_monster;
  }
  void HeroSpeed(int speed) { Attributes().Total_GameAttribute[static_cast<std::size_t>(attribute::attackspeed)] = speed; }
  // Steps of 0.1 s until the skill is ready again.
  static int StepsUntilReady(const Skill_Data& skill) {
    int steps = 0;
    while (skill.isshowCD && steps < 1000) {
      platform::Engine::Advance(0.1);
      ++steps;
    }
    return steps;
  }
  platform::NodeRef tank_;
};

TEST_F(Skill_ManagerTest, CooldownStepsFollowAttackSpeedForHitSkillsOnly) {
  struct Case {
    int skill;
    int speed;
    float remain;
    int steps;
  } cases[] = {
      {4004, 200, 800, 8},    // hit skill, 20 % shorter
      {4102, 0, 250, 3},      // 250, 150, 50, then ready
      {4004, 1000, 0, 0},     // no cooldown at all
      {4004, 1500, 0, 0},
      {4004, -500, 1500, 15}, // negative speed lengthens it
      {4101, 200, 1000, 10},  // a battle skill ignores speed
  };
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " at speed " + std::to_string(c.speed));
    HeroSpeed(c.speed);
    auto skill = Skills().Get_SkillBaseData(c.skill);
    skill->Ownerid = 1;
    Cast(c.skill, Hero().node_player, tank_);
    EXPECT_FLOAT_EQ(skill->coolRemain, c.remain);
    EXPECT_EQ(skill->isshowCD, c.steps > 0);
    EXPECT_EQ(StepsUntilReady(*skill), c.steps);
    EXPECT_EQ(skill->coolRemain, 0.0f);
  }
}

TEST_F(Skill_ManagerTest, MonsterHitSkillUsesTheMonstersSpeed) {
  Begin();
  const int ogre = Deal(3);
  auto skill = Skills().Get_SkillBaseData(4000);
  EXPECT_EQ(skill->Ownerid, Ogre);
  skill->Monster_Data = Monster(ogre);
  Cast(4000, Monster(ogre)->node_monster, Hero().node_player);
  EXPECT_FLOAT_EQ(skill->coolRemain, 500.0f);  // speed 500
  // Shared by every monster: no other monster can answer while it cools down.
  EXPECT_TRUE(Monster(Deal(0))->mSkilldataList.at(0)->isshowCD);
  EXPECT_EQ(StepsUntilReady(*skill), 5);
}

TEST_F(Skill_ManagerTest, HeroCooldownDrivesTheCellDisplay) {
  Begin();
  HeroSpeed(700);  // 300 ms
  auto skill = Skills().Get_SkillBaseData(4004);
  RecordingCd cd;
  platform::Node* cell = platform::Node::Create("SkillCell");
  skill->node_skillcell = cell->Ref();
  skill->sSkill_ShowCd = &cd;
  skill->node_CoolImage = platform::Node::Create("Cool", cell)->Ref();
  Cast(4004, Hero().node_player, tank_);
  EXPECT_TRUE(skill->node_CoolImage->ActiveSelf());
  EXPECT_EQ(StepsUntilReady(*skill), 3);
  // 1 - 0.7 in single precision leaves a hair under 300.
  EXPECT_EQ(cd.calls, (std::vector<std::string>{"show 299", "fill 299", "fill 199", "fill 99"}));
  EXPECT_FALSE(skill->node_CoolImage->ActiveSelf());
  // Once the cell is gone the countdown goes on without it.
  cd.calls.clear();
  platform::Destroy(cell);
  Cast(4004, Hero().node_player, tank_);
  EXPECT_EQ(StepsUntilReady(*skill), 3);
  EXPECT_TRUE(cd.calls.empty());
}

TEST_F(Skill_ManagerTest, CastingAGameSkillOnlyLogsAnError) {
  Begin();
  auto skill = Skills().Get_SkillBaseData(5001);
  EXPECT_EQ(Skills().game_skillList.count(5001), 1u);
  EXPECT_EQ(Skills().battle_skillList.count(5001), 0u);
  const int before = Monster(std::stoi(tank_->Name()))->nowlife;
  Cast(5001, Hero().node_player, tank_);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "非战斗技能被释放了：5001>>>Greed"));
  EXPECT_FALSE(skill->isshowCD);
  EXPECT_EQ(Monster(std::stoi(tank_->Name()))->nowlife, before);
  EXPECT_TRUE(Buffs().manager_buffList->empty());
}

TEST_F(Skill_ManagerTest, BuffSlotsKeepOnlyPositiveIdsInOrder) {
  Start();
  auto skill = Skills().Get_SkillBaseData(4100);  // slots 12, 0, 5, 0, -1
  EXPECT_EQ(skill->buffidlist, (std::vector<int>{12, 5}));
  ASSERT_EQ(skill->data_buffidlist.size(), 2u);
  EXPECT_EQ(skill->data_buffidlist[0]->id, 12);
  EXPECT_EQ(skill->data_buffidlist[1]->id, 5);
  EXPECT_EQ(skill->data_buffidlist[0], Buffs().Get_BuffBaseData(12));
  // One record per id, battle or game.
  EXPECT_EQ(Skills().Get_SkillBaseData(4100), skill);
  EXPECT_EQ(Skills().Get_SkillBaseData(5001), Skills().Get_SkillBaseData(5001));
}

TEST_F(Skill_ManagerTest, DamageLandsBeforeTheCooldownStarts) {
  Begin();
  const int serial = Deal(0);
  bool coolingAtKill = true;
  board.onDrop = [&](const std::shared_ptr<Monster_Data>&) {
    coolingAtKill = Skills().Get_SkillBaseData(4004)->isshowCD;
  };
  Hero().attribute_basedata->attack = 100000;
  Cast(4004, Hero().node_player, Monster(serial)->node_monster);
  EXPECT_EQ(board.Count("drop"), 1);
  EXPECT_FALSE(coolingAtKill);
  EXPECT_TRUE(Skills().Get_SkillBaseData(4004)->isshowCD);
}

}  // namespace
