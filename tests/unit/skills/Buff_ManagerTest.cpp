// The buff engine: placing, stacking, renewing, one-shot rows, effect kinds,
// one-second instance timers and the target-destroyed notice.
#include "unit/battle/BattleWorld.h"

#include "skills/OnBuffTargetDestroy.h"

namespace {

// Casts skills by id at monsters dealt onto the board and steps the engine's time by hand. Results
// are read from the buff records, from the hits on the monsters' life bars and from the calls the
// buff view received.
class Buff_ManagerTest : public BattleWorld {
 protected:
  // The hero in battle and a tank (column 6) to cast at.
  void Begin() {
    Start();
    EnterBattle();
    tank_ = Deal(6);
  }
  platform::NodeRef Card(int serial) { return Monster(serial)->node_monster; }
  void CastAt(int skill, int serial) { Cast(skill, Hero().node_player, Card(serial)); }
  // Hits shown on the life bar of the n-th monster card made.
  int Hits(std::size_t card) { return monsterView_.sliders.at(card)->Count("hit"); }
  // A missing record gives -99, which keeps it apart from 0, a record whose stacks have all ended.
  int Count(int serial, int buff) {
    auto record = BuffOn(serial, buff);
    return record ? record->overlying : -99;
  }
  // Moves to an absolute time by advancing the difference, so tables can list plain seconds. Times
  // must not go backwards within a test.
  static void At(double& now, double t) {
    platform::Engine::Advance(t - now);
    now = t;
  }
  int tank_ = 0;
};

TEST_F(Buff_ManagerTest, StacksUpToTheLimitAndEachStackEndsOnItsOwn) {
  Begin();
  double now = 0;
  // Casts at 0, 1, 2 and 3 seconds give counts of 1, 2, 3 and again 3.
  for (int t = 0; t <= 3; ++t) {
    At(now, t);
    CastAt(4200, tank_);  // overlying 3, 5000 ms, shown
    EXPECT_EQ(Count(tank_, 102), std::min(t + 1, 3)) << t;
  }
  auto record = BuffOn(tank_, 102);
  EXPECT_EQ(record->overlying_bufflist.size(), 3u);
  EXPECT_EQ(record->BuffSerialid, 3);  // the fourth cast changed nothing
  ASSERT_EQ(buffView.cells.size(), 1u);
  EXPECT_EQ(buffView.cells[0]->shown, 3);
  // The stacks were placed at 0, 1 and 2 seconds and last five, so they end at 5, 6 and 7. The
  // times just before an end show that none leaves early.
  const std::pair<double, int> ends[] = {{4.9, 3}, {5, 2}, {6, 1}, {6.9, 1}};
  for (const auto& [t, n] : ends) {
    At(now, t);
    EXPECT_EQ(record->overlying, n) << t;
    EXPECT_EQ(buffView.cells[0]->shown, n) << t;
  }
  EXPECT_EQ(buffView.Count("unicon"), 0);
  At(now, 7);
  EXPECT_EQ(record->overlying, 0);
  EXPECT_EQ(buffView.calls.back(), "unicon Buff102");
  EXPECT_FALSE(record->node_buff);
  // Instances are numbered from 0, so the third and last one has key 2.
  EXPECT_EQ(record->overlying_bufflist.count(2), 0u);  // the last stack left the record
  // The record stays for later applications.
  EXPECT_EQ(BuffOn(tank_, 102), record);
}

TEST_F(Buff_ManagerTest, ShownSingleStackIsRenewedThenStartsAfresh) {
  Begin();
  double now = 0;
  CastAt(4201, tank_);  // overlying 1, 5000 ms, shown
  At(now, 3);
  CastAt(4201, tank_);
  auto record = BuffOn(tank_, 103);
  EXPECT_EQ(record->overlying, 1);
  EXPECT_EQ(record->overlying_bufflist.size(), 1u);
  // The second cast at 3 seconds restarts the five, so the end moves from 5 to 8 and no second
  // instance appears.
  At(now, 7.9);
  EXPECT_EQ(record->overlying, 1);
  EXPECT_EQ(buffView.cells.at(0)->shown, 1);
  At(now, 8);
  EXPECT_EQ(record->overlying, 0);
  EXPECT_EQ(buffView.Count("unicon"), 1);
  // After it ran out: a new icon and a new instance.
  CastAt(4201, tank_);
  EXPECT_EQ(record->overlying, 1);
  EXPECT_EQ(buffView.Count("icon"), 2);
  EXPECT_EQ(record->overlying_bufflist.size(), 1u);
  // Key 1, not 2: the first cast made instance 0, the renewal made none, and the cast after the
  // end took the next number.
  EXPECT_EQ(record->overlying_bufflist.begin()->first, 1);
}

TEST_F(Buff_ManagerTest, HiddenOneShotDamageHitsOncePerCast) {
  Begin();
  for (int cast = 1; cast <= 3; ++cast) {
    CastAt(4004, tank_);  // buff 101
    EXPECT_EQ(Hits(0), cast);
    // The stack is already gone when the cast returns, while the record remains with a count of 0.
    EXPECT_EQ(Count(tank_, 101), 0);
    EXPECT_TRUE(BuffOn(tank_, 101)->overlying_bufflist.empty());
  }
  EXPECT_TRUE(buffView.cells.empty());
  // A subscription left behind by a finished instance would show up here.
  EXPECT_EQ(Buffs().mOnBuffTargetDestroy.Count(), 0);
}

TEST_F(Buff_ManagerTest, EffectKindsHitOnTheirSeconds) {
  // The position in each list is the second at which it is checked. TimeDamage hits at the end of
  // each second, and 2500 ms still gives three hits, at 1, 2 and 3. Damage hits once at the start,
  // and its stack then just runs out.
  struct Case {
    int skill;
    int buff;
    std::vector<int> hitsAt;  // hits seen after 0, 1, 2, 3, 4 s
    std::vector<int> countAt;
  } cases[] = {
      {4202, 104, {0, 1, 2, 3, 3}, {1, 1, 1, 0, 0}},  // TimeDamage 3000
      {4203, 105, {0, 1, 2, 3, 3}, {1, 1, 1, 0, 0}},  // TimeDamage 2500
      {4204, 106, {1, 1, 1, 1, 1}, {1, 1, 1, 0, 0}},  // Damage 3000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    Begin();
    double now = 0;
    CastAt(c.skill, tank_);
    for (int t = 0; t <= 4; ++t) {
      At(now, t);
      EXPECT_EQ(Hits(0), c.hitsAt[static_cast<std::size_t>(t)]) << t;
      EXPECT_EQ(Count(tank_, c.buff), c.countAt[static_cast<std::size_t>(t)]) << t;
    }
    // Gives each case a new world. The bars are cleared too, so that index 0 is the new tank's and
    // not the previous one's.
    TearDown();
    SetUp();
    monsterView_.sliders.clear();
  }
}

TEST_F(Buff_ManagerTest, DestroyedTargetGetsNoMoreHitsWhileOthersGoOn) {
  Begin();
  const int other = Deal(7);
  double now = 0;
  CastAt(4202, tank_);
  CastAt(4202, other);
  At(now, 1.5);
  // Falls between two ticks: the tank has taken the hit at 1 second and misses those at 2 and 3,
  // which the other monster still gets.
  Monsters().Destroy_Monster(Monster(tank_));
  At(now, 4);
  EXPECT_EQ(Hits(0), 1);
  EXPECT_EQ(Hits(1), 3);
  EXPECT_EQ(Count(tank_, 104), 0);
  EXPECT_EQ(Count(other, 104), 0);
  EXPECT_EQ(Buffs().mOnBuffTargetDestroy.Count(), 0);
}

TEST_F(Buff_ManagerTest, HiddenBuffViewEndsTimersButKeepsCountsUntilTheTargetGoes) {
  Begin();
  CastAt(4201, tank_);  // shown, 5000 ms, a hit every second
  platform::Engine::Advance(1);
  EXPECT_EQ(Hits(0), 1);
  Buff_Manager::OwnerNode->SetActive(false);  // another main panel opened
  platform::Engine::Advance(10);
  auto record = BuffOn(tank_, 103);
  EXPECT_EQ(Hits(0), 1);
  EXPECT_EQ(record->overlying, 1);
  EXPECT_TRUE(record->node_buff);
  // The timers ended with the hidden view, so nothing but the notice of the destroyed target can
  // bring the count down to 0 now.
  Monsters().Destroy_Monster(Monster(tank_));
  EXPECT_EQ(record->overlying, 0);
  EXPECT_EQ(Buffs().mOnBuffTargetDestroy.Count(), 0);
}

TEST_F(Buff_ManagerTest, OverlyingZeroActsOncePerTargetForTheRun) {
  Begin();
  CastAt(4205, tank_);
  EXPECT_EQ(Hits(0), 1);
  platform::Engine::Advance(2);
  // Unlike a limit of one, a limit of zero is not renewed after the time has passed: the first hit
  // on this target stays the only one.
  CastAt(4205, tank_);
  CastAt(4205, tank_);
  EXPECT_EQ(Hits(0), 1);
  // A new target still gets it once.
  const int other = Deal(7);
  CastAt(4205, other);
  EXPECT_EQ(Hits(1), 1);
}

TEST_F(Buff_ManagerTest, FixedTargetThatIsGoneFallsBackToSelection) {
  Begin();
  const int near = Deal(1);  // x 100, nearer than the tank at 600
  // A reference to a node destroyed again at once, as if the target had died between the choice
  // and the cast.
  const platform::NodeRef gone = platform::Node::Create("200999")->Ref();
  platform::Destroy(gone.get());
  Cast(4004, Hero().node_player, gone);
  // Bars are numbered in the order the monsters were dealt: 0 is the tank, 1 the nearer one.
  EXPECT_EQ(Hits(1), 1);
  EXPECT_EQ(Hits(0), 0);
  EXPECT_TRUE(BuffOn(near, 101));
}

TEST_F(Buff_ManagerTest, MissingTargetIsLoggedAndSkipped) {
  // Not Begin, which would deal a tank and so provide a target.
  Start();
  EnterBattle();
  // No monster was ever in range: the nearest memory is empty.
  Cast(4004, Hero().node_player);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "TargetList>><< No Have!"));
  EXPECT_TRUE(Buffs().manager_buffList->empty());
  EXPECT_TRUE(Skills().Get_SkillBaseData(4004)->isshowCD);  // the cooldown still starts
}

TEST_F(Buff_ManagerTest, UnknownEffectKindSkipsThatBuffOnly) {
  Begin();
  CastAt(4209, tank_);  // buffs 108 ("Poison") then 101
  EXPECT_TRUE(log_.ContainsSubstring(platform::LogLevel::Error, "Buff 108 (B108): no effect kind BuffEffect_Poison"));
  EXPECT_FALSE(BuffOn(tank_, 108));
  // Buff 101 comes second in the skill's list, so its hit shows that the loop went on past the
  // unknown kind.
  EXPECT_EQ(Hits(0), 1);
  EXPECT_TRUE(Buff_Manager::CreateObject("BuffEffect_Damage"));
  EXPECT_TRUE(Buff_Manager::CreateObject("BuffEffect_TimeDamage"));
  EXPECT_FALSE(Buff_Manager::CreateObject("BuffEffect_Poison"));
}

TEST_F(Buff_ManagerTest, FirstHitKillIsNotStoppedByTheNotice) {
  Begin();
  // Destroys the monster from inside the drop callback, so the target disappears while the buff's
  // first effect is still running.
  board.onDrop = [&](const std::shared_ptr<Monster_Data>& m) { Monsters().Destroy_Monster(m); };
  Hero().attribute_basedata->attack = 100000;
  const int slime = Deal(0);
  CastAt(4204, slime);  // Damage for 3000 ms: the start kills it
  EXPECT_EQ(board.Count("drop"), 1);
  EXPECT_FALSE(Monster(slime));
  auto record = BuffOn(slime, 106);
  ASSERT_TRUE(record);
  // The target is already gone, yet the stack counts and its timer runs; it ends after its three
  // seconds, not through the notice.
  EXPECT_EQ(record->overlying, 1);
  ASSERT_EQ(record->overlying_bufflist.size(), 1u);
  const auto instance = record->overlying_bufflist.begin()->second;
  EXPECT_TRUE(platform::IsRunning(instance->buffTimer));
  platform::Engine::Advance(3);
  EXPECT_FALSE(platform::IsRunning(instance->buffTimer));
  EXPECT_EQ(record->overlying, 0);  // it ran out on its own
}

TEST_F(Buff_ManagerTest, KillOnTheLastTickEndsTheStackOnce) {
  Begin();
  board.onDrop = [&](const std::shared_ptr<Monster_Data>& m) { Monsters().Destroy_Monster(m); };
  Hero().attribute_basedata->attack = 200;
  Hero().attribute_basedata->critical = -1;
  // Two hits make at most 408, short of 500, and three make at least 600, so the kill falls
  // exactly on the third and last tick.
  const int slime = Deal(0);  // 500 life: the third hit of 200..204 kills
  CastAt(4203, slime);        // TimeDamage for 2500 ms: hits at 1, 2, 3 s
  platform::Engine::Advance(2);
  EXPECT_TRUE(Monster(slime));
  platform::Engine::Advance(1);
  EXPECT_FALSE(Monster(slime));
  auto record = BuffOn(slime, 105);
  // The destroyed notice and the timer both reach their end on this tick. Taking the stack off
  // twice would leave -1.
  EXPECT_EQ(record->overlying, 0);
  platform::Engine::Advance(2);
  EXPECT_EQ(record->overlying, 0);
}

TEST(OnBuffTargetDestroy, UnsubscribingDuringANoticeDoesNotDisturbIt) {
  OnBuffTargetDestroy notice;
  std::vector<std::string> calls;
  int second = 0;
  // The callback captures second by reference, because that number is known only after the next
  // Subscribe.
  const int first = notice.Subscribe([&](int id) {
    calls.push_back("a" + std::to_string(id));
    notice.Unsubscribe(second);
  });
  second = notice.Subscribe([&](int id) { calls.push_back("b" + std::to_string(id)); });
  notice.Subscribe([&](int id) {
    calls.push_back("c" + std::to_string(id));
    notice.Unsubscribe(first);
  });
  notice.Invoke(7);
  // b is removed while a runs but is still called: a notice goes to everyone subscribed when it
  // began.
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
  notice.Invoke(8);
  // The removals count from the next notice on, so only c is left to hear 8.
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7", "c8"}));
  EXPECT_EQ(notice.Count(), 1);
}

}  // namespace
