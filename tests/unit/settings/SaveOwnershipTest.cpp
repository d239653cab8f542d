// Settings, export and import, rolling backups and statistics, played through
// taps on the castle's settings screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Data.h"
#include "items/Item_BaseData.h"
#include "items/Item_Manager.h"
#include "platform/Audio.h"
#include "platform/FileExchange.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Motion.h"
#include "platform/SaveStore.h"
#include "save/Game_Statistics.h"
#include "save/Money.h"
#include "save/Save_Archive.h"
#include "save/Save_Transfer.h"
#include "save/sRoot_SaveManager.h"
#include "support/GameHarness.h"
#include "support/TestFiles.h"
#include "ui/sRoot_MsgTip.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kCastleTab = "Canvas/UI_Tips/Panel_Com/ComButtonList/Button0";
constexpr const char* kSettingsButton = "//Panel_Castle/Button_Settings";
// Ends in a slash so that a button or label name can be appended directly; the check that the page
// itself is visible spells the path out without it.
constexpr const char* kPage = "//Panel_Settings/Card/Page_Settings/";
constexpr const char* kGold = "//Panel_Com/TopBar/Status_Gold/Text_Gold";

// Looks the record up through the manager on each call, so after a restart it reads the record now
// in play. Needs a booted game, and a reference taken from it should not be held across a restart.
Save_Data& Record() { return *sRoot_SaveManager::instance->cDataSave; }

// Counts over the whole audio history, so a test compares the number before and after a tap
// instead of expecting a fixed total.
int ClicksHeard() {
  const auto& history = platform::Audio::History();
  return static_cast<int>(std::count_if(history.begin(), history.end(),
                                        [](const platform::AudioRequest& r) { return r.clip == "Clicked"; }));
}

// The fixture starts no game itself: each test builds its own GameHarness and passes it to the
// helpers, which lets one test restart its game or run two games one after the other.
class SaveOwnership : public testing::Test {
 protected:
  // Counts matching labels, not toasts: up to four children of each active toast are looked at,
  // and a toast with two matching messages adds 2. Inactive toasts are skipped, and without a tip
  // manager the answer is 0.
  static int ToastsSaying(const std::string& words) {
    int count = 0;
    if (!sRoot_MsgTip::instance) return 0;
    for (const auto& toast : sRoot_MsgTip::instance->tipslist) {
      platform::Node* node = toast.get();
      if (!node || !node->ActiveInHierarchy()) continue;
      for (int i = 0; i < 4; ++i)
        if (platform::Node* message = node->Child(i) ? node->Child(i)->Find("Text_Message") : nullptr)
          if (auto* label = message->GetComponent<platform::Label>())
            if (label->text.find(words) != std::string::npos) ++count;
    }
    return count;
  }
  // The order is fixed by the screens: login first, then the castle tab, then its settings button.
  // A failed ASSERT leaves only this helper, so the calling test still runs on and fails at its
  // next step.
  void LoginAndOpenSettings(GameHarness& game) {
    ASSERT_TRUE(game.Tap(kLogin));
    ASSERT_TRUE(game.Tap(kCastleTab));
    ASSERT_TRUE(game.Tap(kSettingsButton));
    ASSERT_TRUE(game.Visible("//Panel_Settings/Card/Page_Settings"));
  }
  // A game at id 9000036 (layer 37, as the battle header names it), level 12, with 4,321,000 gold and two potions-like items in the bag.
  void MakeProgress(GameHarness& game) {
    // Written straight into the live record, with no save requested here. The layer shown is the
    // id less 9000000 plus one, so 9000036 reads as layer 37.
    Save_Data& record = Record();
    record.NowDungeon = 9000036;
    record.MaxDungeon = 9000040;
    record.PlayerLevel = 12;
    record.Gold_L = 4321000;
    sRoot_InitRoot::instance->item_Manager->AddItem(firstItem(), 3, nullptr);
    game.Frame();
  }
  // The refusal cases below use this same id for the negative count, so that entry is refused for
  // its count and not as an unknown item.
  static int firstItem() { return 100001; }
  // Sums the stacks, so three potions give 3 whether they lie in one entry or in three. Serial 0,
  // null entries and items without base data are passed over.
  static int BagCount(int itemId) {
    int count = 0;
    for (const auto& [serial, item] : *sRoot_InitRoot::instance->item_Manager->Player_itemList)
      if (serial != 0 && item && item->item_basedata && item->item_basedata->id == itemId) count += item->overNum;
    return count;
  }
  // EXPECT is used here because gtest's ASSERT macros need a function returning void. Without an
  // offer the result is an empty string, which the caller's checks on the text then fail on.
  std::string ExportByTap(GameHarness& game) {
    EXPECT_TRUE(game.Tap(std::string(kPage) + "Button_Export"));
    const auto& offer = platform::FileExchange::LastOffer();
    EXPECT_TRUE(offer.has_value());
    return offer ? offer->text : "";
  }
  // Taps Import and hands the front end's chosen text over; the game's answer.
  std::string ImportByTap(GameHarness& game, const std::string& text) {
    EXPECT_TRUE(game.Tap(std::string(kPage) + "Button_Import"));
    const auto& pending = platform::FileExchange::Pending();
    EXPECT_TRUE(pending && pending->kind == platform::FileRequest::Kind::Ask);
    // The answer is taken before the frame runs, because an accepted import restarts the game
    // during that frame.
    const auto answer = platform::FileExchange::Deliver(text);
    game.Frame();
    return answer.value_or("");
  }
};

TEST_F(SaveOwnership, SettingsApplyAtOnceAndOutliveARestart) {
  GameHarness game;
  ASSERT_TRUE(game.Boot());
  LoginAndOpenSettings(game);
  EXPECT_EQ(game.Text(kGold), "100,000");

  // Muted, the very next tap is silent; the number style changes the counter at once.
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_Sound"));
  EXPECT_EQ(game.Text(std::string(kPage) + "Button_Sound/Text"), "Sound: Off");
  // Counted after the mute tap, so the difference covers just the tap on Button_Numbers.
  const int heard = ClicksHeard();
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_Numbers"));
  EXPECT_EQ(ClicksHeard(), heard);
  EXPECT_EQ(game.Text(kGold), "100K");
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_VolumeDown"));
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_VolumeDown"));
  // The starting value is not assumed: the test compares with its opposite, here and again after
  // the restart.
  const bool reducedBefore = platform::Motion::Reduced();
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_Motion"));
  EXPECT_NE(platform::Motion::Reduced(), reducedBefore);

  // The settings file, not the save, carries them into the next run.
  EXPECT_TRUE(fs::exists(game.SaveFolder() / "Settings.json"));
  // A sound key in the save would mean the setting is stored in both places.
  EXPECT_FALSE(platform::SaveStore(game.SaveFolder() / "SaveData.json").KeyExists("SoundOn"));
  ASSERT_TRUE(game.Restart());
  EXPECT_TRUE(platform::Audio::Muted());
  EXPECT_FLOAT_EQ(platform::Audio::Volume(), 0.8f);
  EXPECT_EQ(platform::Motion::Reduced(), !reducedBefore);
  LoginAndOpenSettings(game);
  EXPECT_EQ(game.Text(kGold), "100K");
  EXPECT_EQ(game.Text(std::string(kPage) + "Text_Volume"), "Volume 80%");

  // Sound back on: the next tap is heard, at the chosen volume.
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_Sound"));
  ASSERT_TRUE(game.Tap(std::string(kPage) + "Button_Numbers"));
  // Calling back() on an empty history is undefined, so this must stop the test first. The last
  // entry is the click of Button_Numbers, the first tap after the sound came back on.
  ASSERT_FALSE(platform::Audio::History().empty());
  EXPECT_EQ(platform::Audio::History().back().clip, "Clicked");
  EXPECT_FLOAT_EQ(platform::Audio::History().back().volume, 0.8f);
  EXPECT_EQ(game.Text(kGold), "100,000");
}

TEST_F(SaveOwnership, ExportThenImportOnAFreshGameBringsEverythingOver) {
  // Declared outside the block so the text outlives the source game, which is torn down before the
  // fresh one is built.
  std::string exported;
  {
    GameHarness source;
    ASSERT_TRUE(source.Boot());
    LoginAndOpenSettings(source);
    MakeProgress(source);
    // Statistics travel in the export beside the save; 42 is looked for again after the import.
    Game_Statistics::Add(Stat::MonstersKilled, 42);
    exported = ExportByTap(source);
  }
  // The file names the game and carries a checksum and the date.
  EXPECT_EQ(exported.rfind("{\"game\":\"Ninefold Descent\"", 0), 0u) << exported.substr(0, 80);
  EXPECT_NE(exported.find("\"checksum\":\"crc32:"), std::string::npos);
  EXPECT_NE(exported.find("\"exported\":\"2026-12-23 10:"), std::string::npos);
  EXPECT_EQ(platform::FileExchange::LastOffer(), std::nullopt);  // the engine reset cleared it

  GameHarness fresh(777u);
  ASSERT_TRUE(fresh.Boot());
  LoginAndOpenSettings(fresh);
  const std::string answer = ImportByTap(fresh, exported);
  EXPECT_NE(answer.find("layer 37, level 12"), std::string::npos) << answer;
  ASSERT_EQ(fresh.Restarts(), 1);
  // The fresh game's own save was kept as a backup before it was replaced.
  const auto backups = Save_Transfer::List_Backups();
  // Level 1 tells the fresh game's save from the imported one, which is level 12.
  EXPECT_TRUE(std::any_of(backups.begin(), backups.end(), [](const auto& b) { return b.level == 1; }));

  ASSERT_TRUE(fresh.Tap(kLogin));
  EXPECT_EQ(Record().NowDungeon, 9000036);
  EXPECT_EQ(Record().MaxDungeon, 9000040);
  EXPECT_EQ(Record().PlayerLevel, 12);
  // At least, not exactly: gold keeps coming in during play, so the balance may have grown past
  // 4,321,000.
  EXPECT_GE(Record().Gold_L, 4321000);
  EXPECT_EQ(BagCount(firstItem()), 3);
  EXPECT_EQ(Game_Statistics::Get(Stat::MonstersKilled), 42);
  // And it stays through an ordinary restart.
  ASSERT_TRUE(fresh.Restart());
  EXPECT_EQ(Record().PlayerLevel, 12);
}

// Every kind of damaged save the start-up survives is refused whole by an
// import, and the save in play is not touched.
TEST_F(SaveOwnership, ABadImportIsRefusedAndTheSaveStaysAsItWas) {
  GameHarness game;
  ASSERT_TRUE(game.Boot());
  LoginAndOpenSettings(game);
  MakeProgress(game);
  const std::string good = ExportByTap(game);
  const fs::path file = game.SaveFolder() / "SaveData.json";
  const nlohmann::json stats = nlohmann::json::object();
  // Wraps a save text in a properly written archive, so these cases are refused for what the save
  // holds and not for a bad checksum. The text must be valid JSON, as parse throws otherwise;
  // broken texts are passed to the import without it.
  auto archive = [&](const std::string& saveText) {
    return Save_Archive::Write(nlohmann::json::parse(saveText), stats, game.Now(), 8 * 3600);
  };
  // The fields an archive needs to count as progress. Most cases append one bad entry to them, so
  // the expected message can only come from that entry.
  const std::string core =
      "\"NowDungeon\":{\"type\":\"System.Int32\",\"value\":9000003},"
      "\"PlayerLevel\":{\"type\":\"System.Int32\",\"value\":3},\"Gold_L\":{\"type\":\"System.Int64\",\"value\":5}";
  std::string tampered = good;
  // Seven digits replace seven digits, so the text still parses and the checksum alone gives the
  // edit away. If the digits are not in the export, find returns npos and replace throws.
  tampered.replace(tampered.find("4321000"), 7, "9999999");
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "incomplete"},
      {"empty", "", "not a Ninefold Descent save"},
      {"not JSON", "SaveData\x01\x02", "not a Ninefold Descent save"},
      {"JSON but not an object", "[1,2,3]", "not a Ninefold Descent save"},
      {"another game's file", "{\"game\":\"Other\",\"save\":{}}", "not a Ninefold Descent save"},
      {"a bare save file", TestFiles::ReadText(file), "not a Ninefold Descent save"},
      {"edited by hand", tampered, "checksum"},
      {"no progress in it", archive("{}"), "incomplete"},
      {"wrong types under known keys",
       archive("{" + core + ",\"GemNum\":{\"type\":\"System.Int32\",\"value\":\"lots\"}}"), "GemNum"},
      {"values out of range",
       archive("{\"NowDungeon\":{\"type\":\"System.Int32\",\"value\":5},"
               "\"PlayerLevel\":{\"type\":\"System.Int32\",\"value\":-5},\"Gold_L\":{\"type\":\"System.Int64\",\"value\":5}}"),
       "PlayerLevel -5"},
      {"an item no table knows",
       archive("{" + core + ",\"Dic_PlayerItem\":{\"type\":\"Dictionary<int,Item_Data>\",\"value\":"
                            "[[9,{\"serialid\":9,\"overNum\":2,\"item_basedata\":{\"id\":777777}}]]}}"),
       "bag entry 9"},
      {"a negative count",
       archive("{" + core + ",\"Dic_PlayerItem\":{\"type\":\"Dictionary<int,Item_Data>\",\"value\":"
                            "[[5,{\"serialid\":5,\"overNum\":-3,\"item_basedata\":{\"id\":100001}}]]}}"),
       "count of -3"},
      {"a null bag record",
       archive("{" + core + ",\"Dic_PlayerItem\":{\"type\":\"Dictionary<int,Item_Data>\",\"value\":[[11,null]]}}"),
       "bag entry 11"},
      {"a slot past the eight",
       archive("{" + core + ",\"Dic_PlayerEquipItem\":{\"type\":\"Dictionary<int,Item_Data>\",\"value\":[[40,null]]}}"),
       "slot 40"},
      {"a newer format", std::string(good).replace(good.find("\"format\":1"), 10, "\"format\":9"), "newer version"},
  };
  const std::string before = TestFiles::ReadText(file);
  // The cases share one game, so an import that slipped through would also show in the cases after
  // it. Each must give the reason both as the answer and in the status line, with no restart and
  // the file unchanged.
  for (const auto& c : cases) {
    const std::string answer = ImportByTap(game, c.text);
    EXPECT_NE(answer.find(c.says), std::string::npos) << c.what << ": " << answer;
    EXPECT_EQ(game.Text(std::string(kPage) + "Text_Status"), answer) << c.what;
    EXPECT_EQ(game.Restarts(), 0) << c.what;
    EXPECT_EQ(TestFiles::ReadText(file), before) << c.what;
    // The archives built on the shared fields hold level 3, so an import applied in memory would
    // show here even with the file untouched.
    EXPECT_EQ(Record().PlayerLevel, 12) << c.what;
  }
  // Still the same game after a restart.
  ASSERT_TRUE(game.Restart());
  EXPECT_EQ(Record().NowDungeon, 9000036);
}

TEST_F(SaveOwnership, ARestoreBringsBackAnOlderLayerAfterAConfirmation) {
  GameHarness game;
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.Tap(kLogin));
  Record().NowDungeon = 9000009;
  ASSERT_TRUE(game.Restart());  // this session starts with the save of 9000009 kept as a backup
  ASSERT_TRUE(game.Tap(kLogin));
  // The backups name a layer as the battle header does for the same save.
  const std::string header = game.Text("//Panel_Battle/DungeonDic/Text_DungeonDic");
  // Guards the substr below: with fewer than three characters, size() - 3 would wrap round to a
  // huge position and substr would throw.
  ASSERT_GE(header.size(), 3u);
  EXPECT_EQ(header.substr(header.size() - 3), ":10") << header;
  // Gives the save in play a layer of its own, 30, so that its backup can be told from the one of
  // layer 10.
  Record().NowDungeon = 9000029;
  sRoot_SaveManager::instance->Save_SaveData();
  ASSERT_TRUE(game.Tap(kCastleTab));
  ASSERT_TRUE(game.Tap(kSettingsButton));
  ASSERT_TRUE(game.Tap("//Panel_Settings/Card/Tab_Backups"));
  const std::string row = "//Panel_Settings/Card/Page_Backups/BackupList/Backup0";
  EXPECT_NE(game.Text(row + "/Text").find("Layer 10   Lv 1"), std::string::npos) << game.Text(row + "/Text");
  ASSERT_TRUE(game.Tap(row));
  // Nothing happens before the confirmation.
  EXPECT_EQ(Record().NowDungeon, 9000029);
  ASSERT_TRUE(game.Tap("//Panel_Settings/Card/Page_Backups/Panel_Confirm/Button_ConfirmYes"));
  // The test's own Restart() above is not in this number; it counts the restart that the restore
  // asked for.
  ASSERT_EQ(game.Restarts(), 1);
  ASSERT_TRUE(game.Tap(kLogin));
  EXPECT_EQ(Record().NowDungeon, 9000009);
  // The save it replaced is one of the backups now.
  const auto backups = Save_Transfer::List_Backups();
  EXPECT_TRUE(std::any_of(backups.begin(), backups.end(), [](const auto& b) { return b.layer == 30; }));
}

TEST_F(SaveOwnership, AStartUpWithTheSaveAndItsBakUnreadableRestoresTheNewestBackup) {
  GameHarness game;
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.Tap(kLogin));
  Record().PlayerLevel = 7;
  Game_Statistics::Add(Stat::Defeats, 2);
  ASSERT_TRUE(game.Restart());  // backup with level 7
  const fs::path folder = game.SaveFolder();
  // The temporary stream is closed at the end of the statement, so the damaged bytes are on disk
  // before the next start reads them.
  std::ofstream(folder / "SaveData.json", std::ios::binary) << "{\"broken";
  std::ofstream(folder / "SaveData.json.bak", std::ios::binary) << "";
  game.Log().Clear();
  // Kill() and not Restart(): the next start has to find the two files as damaged above.
  ASSERT_TRUE(game.Kill());
  // A new record would start at level 1, so 7 can only come from the backup.
  EXPECT_EQ(Record().PlayerLevel, 7);
  EXPECT_EQ(Game_Statistics::Get(Stat::Defeats), 2);
  EXPECT_TRUE(fs::exists(folder / "SaveData.json.broken1"));
  EXPECT_TRUE(fs::exists(folder / "SaveData.json.bak.broken1"));
  EXPECT_TRUE(game.Log().ContainsSubstring(platform::LogLevel::Error, "restored the backup"));
  // Told once, on the login screen.
  EXPECT_EQ(ToastsSaying("Save restored from the backup of 2026-12-23"), 1);
  ASSERT_TRUE(game.Restart());
  // The start before left a readable save, so this one has nothing to restore and nothing to tell.
  EXPECT_EQ(ToastsSaying("Save restored"), 0);
  EXPECT_EQ(Record().PlayerLevel, 7);
}

TEST_F(SaveOwnership, StatisticsCountWhereThingsHappenAndKeepAcrossRestarts) {
  GameHarness game;
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.Tap(kLogin));
  // Gold also comes every second of play, so the events are measured alone.
  const std::int64_t earnedBefore = Game_Statistics::Get(Stat::GoldEarned);
  // No frame runs between the first reading and the check, so the gold of each second cannot blur
  // the 500.
  sRoot_InitRoot::money->Add_Gold(500, true);
  EXPECT_EQ(Game_Statistics::Get(Stat::GoldEarned), earnedBefore + 500);
  sRoot_InitRoot::money->Subtract_Gold(200);
  sRoot_InitRoot::money->Subtract_Gem(30);
  game.Advance(65.0);
  EXPECT_GT(Game_Statistics::Get(Stat::GoldEarned), earnedBefore + 500);
  EXPECT_EQ(Game_Statistics::Get(Stat::GoldSpent), 200);
  EXPECT_EQ(Game_Statistics::Get(Stat::GemsSpent), 30);
  EXPECT_GE(Game_Statistics::Get(Stat::TimePlayed), 65);
  // Read again right before the restart, so that the value after it can be compared exactly.
  const std::int64_t earned = Game_Statistics::Get(Stat::GoldEarned);
  ASSERT_TRUE(game.Restart());
  EXPECT_EQ(Game_Statistics::Get(Stat::GoldEarned), earned);
  EXPECT_GE(Game_Statistics::Get(Stat::TimePlayed), 65);
  // Time before the login is not play.
  const std::int64_t played = Game_Statistics::Get(Stat::TimePlayed);
  game.Advance(30.0);
  EXPECT_EQ(Game_Statistics::Get(Stat::TimePlayed), played);
  ASSERT_TRUE(game.Tap(kLogin));
  ASSERT_TRUE(game.Tap(kCastleTab));
  ASSERT_TRUE(game.Tap(kSettingsButton));
  ASSERT_TRUE(game.Tap("//Panel_Settings/Card/Tab_Stats"));
  // Checking the name beside the value ties row 6 to gold spent; a changed row order fails here
  // first.
  EXPECT_EQ(game.Text("//Panel_Settings/Card/Page_Stats/Stat6/Text_Name"), "Gold spent");
  EXPECT_EQ(game.Text("//Panel_Settings/Card/Page_Stats/Stat6/Text_Value"), "200");
}

}  // namespace
