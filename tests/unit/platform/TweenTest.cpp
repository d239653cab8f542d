/*
 * Checks the easing curves by value and the tweens by running them on simulated time. A test
 * starts tweens on a node, moves the clock with Engine::Advance, then reads the node, the
 * completion counters and Tweens::ActiveCount. Ids set with SetId group tweens, so that
 * CompleteAll can finish a group at once.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"

namespace {

using platform::Ease;
using platform::Engine;
using platform::Node;
using platform::Tweens;
using platform::Vec3;

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  struct Case {
    Ease ease;
    float half;  // value at t = 0.5
  };
  // OutQuint at 0.5 is 1 - 0.5^5 = 0.96875. OutBack comes to about 1.0877, already past its end
  // value.
  const Case cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::InOutQuint, 0.5f},
      {Ease::OutQuint, 1.0f - 0.03125f},
      {Ease::OutBack, 1.0f + 0.25f * (1.70158f - 0.5f * 2.70158f)},
      {Ease::InQuad, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(platform::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(platform::Evaluate(c.ease, 1.0f), 1.0f);
    // Times outside 0 to 1 are clamped, so a late frame cannot push a curve past its end.
    EXPECT_EQ(platform::Evaluate(c.ease, -3.0f), 0.0f);
    EXPECT_EQ(platform::Evaluate(c.ease, 7.0f), 1.0f);
    EXPECT_NEAR(platform::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
  }
  EXPECT_LT(platform::Evaluate(Ease::InOutQuint, 0.25f), 0.25f);  // slow in
  EXPECT_GT(platform::Evaluate(Ease::OutBack, 0.8f), 1.0f);      // overshoots
}

class TweenTest : public PlatformTest {
 protected:
  Node* node = Node::Create("Card");
};

TEST_F(TweenTest, MoveRunsOverItsDurationAndCompletesOnce) {
  int done = 0;
  Tweens::MoveY(node, 300.0f, 0.8f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Engine::SetAdvanceStep(0.1);
  // 0.4 of 0.8 seconds on a linear curve is half way: 150 of 300.
  Engine::Advance(0.4);
  EXPECT_NEAR(node->LocalPosition().y, 150.0f, 0.01f);
  EXPECT_EQ(done, 0);
  // Brings the total to 0.9, past the end, yet y must be exactly 300 and the completion must run
  // once.
  Engine::Advance(0.5);
  EXPECT_EQ(node->LocalPosition().y, 300.0f);
  EXPECT_EQ(node->LocalPosition().x, 0.0f);  // one axis only
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CompleteAllJumpsEveryTweenOfTheIdToItsEndAndRunsEachCompletionOnce) {
  Node* other = Node::Create("Other");
  int a = 0, b = 0, c = 0;
  Tweens::MoveX(node, 100.0f, 1.0f).SetId("Card").OnComplete([&] { ++a; });
  Tweens::Scale(node, 2.0f, 1.0f).SetId("Card").OnComplete([&] { ++b; });
  Tweens::MoveX(other, 50.0f, 1.0f).SetId("Other").OnComplete([&] { ++c; });
  Engine::Advance(0.1);
  EXPECT_EQ(Tweens::CompleteAll("Card"), 2);
  EXPECT_EQ(node->LocalPosition().x, 100.0f);
  EXPECT_EQ(node->LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(Tweens::CompleteAll("Card"), 0);
  // Runs the Other tween to its end, and would also expose a second completion of the Card tweens.
  Engine::Advance(2.0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 1);  // the other id ran its own course
  EXPECT_FALSE(Tweens::IsTweening("Card"));
}

TEST_F(TweenTest, CompleteAllBeforeTheFirstFrameStillLandsAtTheEnd) {
  node->SetLocalPosition({0, 20, 0});
  Tweens::MoveY(node, -80.0f, 0.5f).SetId("Card");
  EXPECT_EQ(Tweens::CompleteAll("Card"), 1);
  EXPECT_EQ(node->LocalPosition().y, -80.0f);
}

TEST_F(TweenTest, ATweenOnADestroyedNodeEndsSilently) {
  int done = 0;
  Tweens::MoveX(node, 100.0f, 1.0f).SetId("Card").OnComplete([&] { ++done; });
  float seen = 0.0f;
  // A value tween has no node of its own; LinkTo ties it to one, so that it ends when that node is
  // destroyed.
  Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { seen = v; }).LinkTo(node).SetId("Card");
  Engine::Advance(0.5);
  platform::Destroy(node);
  const float before = seen;
  EXPECT_EQ(Tweens::CompleteAll("Card"), 0);
  Engine::Advance(1.0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(seen, before);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PunchAndShakeSettleWhereTheyStarted) {
  node->SetLocalPosition({10, 20, 0});
  Tweens::PunchScale(node, {0.3f, 0.3f, 0.3f}, 0.4f);
  Tweens::ShakePosition(node, 0.4f, 15.0f);
  Engine::Advance(0.2);
  EXPECT_NE(node->LocalPosition(), (Vec3{10, 20, 0}));
  // At 0.5 seconds both 0.4-second effects are over, and the start values must be restored
  // exactly.
  Engine::Advance(0.3);
  EXPECT_EQ(node->LocalScale(), Vec3::One());
  EXPECT_EQ(node->LocalPosition(), (Vec3{10, 20, 0}));
}

TEST_F(TweenTest, ValueTweenEndsExactlyOnItsTarget) {
  std::vector<float> values;
  Tweens::Value(10.0f, 0.0f, 0.3f, [&](float v) { values.push_back(v); }).SetEase(Ease::OutQuint);
  Engine::Advance(1.0);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 0.0f);
  // OutQuint does not overshoot, so the values from 10 down to 0 never rise.
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]);
}

TEST_F(TweenTest, ACompletionMayStartAnotherTweenWithTheSameId) {
  int second = 0;
  Tweens::MoveX(node, 10.0f, 0.1f).SetId("Card").OnComplete([&] {
    Tweens::MoveX(node, 20.0f, 0.1f).SetId("Card").OnComplete([&] { ++second; });
  });
  // Counts only the first tween: the one started inside the completion is left running rather than
  // finished by the same call.
  EXPECT_EQ(Tweens::CompleteAll("Card"), 1);
  EXPECT_TRUE(Tweens::IsTweening("Card"));
  Engine::Advance(0.5);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(node->LocalPosition().x, 20.0f);
}

}  // namespace
