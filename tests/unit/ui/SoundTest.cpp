/*
 * Checks which sound requests reach the platform's audio history when the game asks for a clip.
 * The fixture puts the real sound service in place of the recorder, then the tests call it
 * directly or press a panel button and compare the clips recorded. The last test needs no scene:
 * it maps layers to music loops.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Button.h"
#include "ui/Game_Music.h"
#include "UiFixture.h"

namespace {

class Sound : public UiTest {
 protected:
  // The base SetUp ends by installing the recorder, so the real service has to be put back after
  // it.
  void SetUp() override {
    UiTest::SetUp();
    ISoundView::instance = sound;  // the real service, not the recorder
  }
  // Music is left out because it shares the history with the effects. Loops get a "loop:" prefix,
  // so a clip played once and the same clip looped compare as different.
  static std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const platform::AudioRequest& r : platform::Audio::History())
      if (r.clip.rfind("music_", 0) != 0) out.push_back(std::string(r.op == platform::AudioOp::Loop ? "loop:" : "") + r.clip);
    return out;
  }
};

TEST_F(Sound, ThePreparedServicePlaysKnownClipsOnlyAndOverlapsThem) {
  ASSERT_TRUE(sound->IsReady());
  EXPECT_EQ(sound->audiolist.count("Clicked"), 1u);
  EXPECT_EQ(sound->music, "Main Camera");
  sound->AudioPlay_AtPoint("hit_1");
  sound->AudioPlay_AtPoint("hit_1");  // two hits in one frame: two clips
  sound->AudioPlay_AtPoint("no_such_clip");
  sound->AudioPlay_Loop("Quest");
  EXPECT_EQ(Played(), (std::vector<std::string>{"hit_1", "hit_1", "loop:Quest"}));
  EXPECT_EQ(platform::Audio::History().back().source, "Main Camera");
  const auto& history = platform::Audio::History();
  // Searches for a Play request, since the history may begin with a loop.
  const auto first = std::find_if(history.begin(), history.end(),
                                  [](const platform::AudioRequest& r) { return r.op == platform::AudioOp::Play; });
  ASSERT_NE(first, history.end());
  EXPECT_FLOAT_EQ(first->at.z, -10.0f);  // at the camera
}

TEST_F(Sound, NothingPlaysBeforeTheFirstFrame) {
  platform::Node* node = platform::Node::Create("Late");
  auto* late = node->AddComponent<sRoot_SoundManger>();
  // This call is dropped, not queued: after the frame and a second call the history holds one
  // "Clicked", not two.
  late->AudioPlay_AtPoint("Clicked");
  EXPECT_TRUE(Played().empty());
  Frame();
  late->AudioPlay_AtPoint("Clicked");
  EXPECT_EQ(Played(), std::vector<std::string>{"Clicked"});
  // The camera already had its source: this service keeps none of its own.
  EXPECT_TRUE(late->music.empty());
}

TEST_F(Sound, APanelButtonPressPlaysClickedOnce) {
  PlainPanel("Panel_A", R"([{"name":"Button_Go","size":[300,120],"components":[{"type":"Image"},{"type":"Button"}]}])");
  ui->Create(std::make_shared<CountingPanel>(), "Prefabs/UI/Panel_A", true, 0);
  IPanel* panel = ui->Get_Panel("Panel_A");  // the manager made its button map
  Tap(panel->uitool->FindChildNode("Button_Go"));
  EXPECT_EQ(Played(), std::vector<std::string>{"Clicked"});
}

// The cases sit on both sides of each change, such as 299 and 300, and a negative layer falls back
// to the first loop.
TEST(GameMusic, WholeZoneFamiliesShareALoop) {
  const std::pair<int, const char*> cases[] = {{0, "music_1"},    {299, "music_1"},   {300, "music_2"},
                                               {1399, "music_2"}, {1400, "music_3"},  {5249, "music_3"},
                                               {5250, "music_4"}, {20009, "music_4"}, {-1, "music_1"}};
  for (const auto& [layer, clip] : cases) EXPECT_EQ(Game_Music::Clip_ForLayer(layer), clip) << layer;
}

}  // namespace
