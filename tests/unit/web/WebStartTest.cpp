// The page starts the game a step per task. These check that the steps make
// the very game the one-go start makes, and that nothing acts on (or writes
// from) a game whose last step has not run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "WebBridge.h"
#include "app/GameBoot.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Engine.h"
#include "platform/FileExchange.h"
#include "platform/Node.h"
#include "support/GameHarness.h"
#include "support/TestFiles.h"

namespace {

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";

// Every node: name, whether it is shown, how many components, and below it.
void DumpTree(const platform::Node* node, int depth, std::string& out) {
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node->Name() + (node->ActiveSelf() ? " +" : " -") +
         " " + std::to_string(node->Components().size()) + "\n";
  for (const platform::Node* child : node->Children()) DumpTree(child, depth + 1, out);
}

// Every file of the save folder and its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), folder).string()] = TestFiles::ReadText(entry.path());
  return files;
}

struct Snapshot {
  std::string tree, drawn, log;
  std::map<std::string, std::string> files;
};

Snapshot Take(const GameHarness& h) {
  Snapshot s;
  DumpTree(platform::Engine::Root(), 0, s.tree);
  s.drawn = WebBridge::RenderJson();
  for (const auto& entry : h.Log().Entries()) s.log += entry.text + "\n";
  s.files = Files(h.SaveFolder());
  return s;
}

// The first screen, then the login tap and a few seconds of play.
std::pair<Snapshot, Snapshot> Play(bool stepped) {
  GameHarness h;
  WebBridge::ResetForTests();
  int calls = 0;
  if (stepped) {
    while (WebBridge::StartStep()) ++calls;
    EXPECT_TRUE(WebBridge::Started());
    // Loading the scene, every step of the root's start, the first frame.
    EXPECT_EQ(calls + 1, 2 + sRoot_InitRoot::Start_Steps());
  } else {
    EXPECT_TRUE(GameBoot::Start());
    platform::Engine::Frame(0.0);
  }
  Snapshot first = Take(h);
  EXPECT_TRUE(h.Tap(kLogin));
  h.Advance(3.0);
  platform::Engine::Quit();
  Snapshot later = Take(h);
  WebBridge::ResetForTests();
  return {first, later};
}

void ExpectSame(const Snapshot& a, const Snapshot& b, const char* when) {
  EXPECT_EQ(a.tree, b.tree) << when;
  EXPECT_EQ(a.drawn, b.drawn) << when;
  EXPECT_EQ(a.log, b.log) << when;
  EXPECT_EQ(a.files, b.files) << when;
}

}  // namespace

TEST(WebStart, StepsMakeTheSameGameAsTheOneGoStart) {
  const auto [oneGoFirst, oneGoLater] = Play(false);
  const auto [steppedFirst, steppedLater] = Play(true);
  ASSERT_NE(oneGoFirst.tree.find("Panel_Login"), std::string::npos);
  ASSERT_FALSE(oneGoLater.files.empty()) << "the quit wrote the save";
  ExpectSame(oneGoFirst, steppedFirst, "the first screen");
  ExpectSame(oneGoLater, steppedLater, "after the login and three seconds");
}

// After any number of steps short of the last: the page hidden, a quit, the
// writes closed, an export, the back gesture, a frame and input do nothing,
// and no one sees the half-built scene.
TEST(WebStart, AGameNotYetStartedIgnoresEverythingAndWritesNothing) {
  const int calls = 2 + sRoot_InitRoot::Start_Steps();
  for (int done = 0; done < calls; ++done) {
    SCOPED_TRACE("after " + std::to_string(done) + " steps");
    GameHarness h;
    WebBridge::ResetForTests();
    for (int i = 0; i < done; ++i) ASSERT_TRUE(WebBridge::StartStep());
    ASSERT_FALSE(WebBridge::Started());
    const auto before = Files(h.SaveFolder());

    WebBridge::PageHidden();
    WebBridge::PageShown();
    EXPECT_EQ(WebBridge::PendingSaveText(), "");
    WebBridge::Export();
    EXPECT_FALSE(platform::FileExchange::Take());
    EXPECT_FALSE(WebBridge::Back());
    EXPECT_EQ(WebBridge::BackDepth(), 0);
    EXPECT_FALSE(WebBridge::HasProgress());
    EXPECT_FALSE(WebBridge::Ready());
    EXPECT_EQ(WebBridge::QueryJson("Canvas"), "{\"exists\":false}");
    EXPECT_EQ(WebBridge::SemanticsJson(), "{\"items\":[],\"focus\":0}");
    EXPECT_EQ(WebBridge::Frame(5.0), "[]");
    WebBridge::Quit();
    WebBridge::CloseWrites();
    EXPECT_EQ(Files(h.SaveFolder()), before);
    EXPECT_EQ(platform::Engine::FrameCount(), 0u);
    WebBridge::ResetForTests();
  }
}

// The control for the test above: once started, the same calls do act.
TEST(WebStart, AStartedGameWritesWhenThePageIsHidden) {
  GameHarness h;
  WebBridge::ResetForTests();
  while (WebBridge::StartStep()) {
  }
  EXPECT_NE(WebBridge::QueryJson("Canvas"), "{\"exists\":false}");
  ASSERT_TRUE(h.Tap(kLogin));
  const auto before = Files(h.SaveFolder());
  h.AdvanceWallClock(90.0);
  WebBridge::PageHidden();
  EXPECT_NE(Files(h.SaveFolder()), before);
  WebBridge::ResetForTests();
}

// The splash's share only grows, from the work ahead to the first frame.
TEST(WebStart, TheShareDoneGrowsToOne) {
  GameHarness h;
  WebBridge::ResetForTests();
  double last = WebBridge::StartShare();
  EXPECT_EQ(last, 0.0);
  while (WebBridge::PrepareStep()) {
    EXPECT_GT(WebBridge::StartShare(), last);
    last = WebBridge::StartShare();
  }
  EXPECT_LT(last, 1.0);
  while (WebBridge::StartStep()) {
    EXPECT_GT(WebBridge::StartShare(), last);
    last = WebBridge::StartShare();
  }
  EXPECT_EQ(WebBridge::StartShare(), 1.0);
  WebBridge::ResetForTests();
}
