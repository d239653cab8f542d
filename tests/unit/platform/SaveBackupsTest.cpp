// Rolling backups: which copies the policy keeps, and the byte budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Checksum.h"
#include "platform/SaveBackups.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DateTime;
using platform::SaveBackups;

class SaveBackupsTest : public testing::Test {
 protected:
  TempFolder temp{std::string("backups_") + testing::UnitTest::GetInstance()->current_test_info()->name()};
  const fs::path folder = temp.Path() / "backups";  // not there until the first backup
};

TEST_F(SaveBackupsTest, KeepsTheNewestFewAndOneADayForAWeek) {
  SaveBackups backups(folder, "SaveData");
  // Three sessions a day for ten days.
  DateTime now;
  for (int day = 1; day <= 10; ++day)
    for (int hour : {9, 13, 20}) {
      now = DateTime::FromParts(2026, 12, day, hour, 0, 0);
      ASSERT_TRUE(backups.Add("{\"day\":" + std::to_string(day) + "}", now));
    }
  std::vector<std::string> kept;
  for (const auto& e : backups.List()) kept.push_back(e.taken.ToString());
  // Day 10's three sessions, then the last copy of each day back to day 4.
  const std::vector<std::string> expected = {
      "2026-12-10 20:00:00", "2026-12-10 13:00:00", "2026-12-10 09:00:00", "2026-12-09 20:00:00",
      "2026-12-08 20:00:00", "2026-12-07 20:00:00", "2026-12-06 20:00:00", "2026-12-05 20:00:00",
      "2026-12-04 20:00:00"};
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(backups.Read(backups.List().front().file), "{\"day\":10}");
}

TEST_F(SaveBackupsTest, TwoCopiesInOneSecondBothStayInOrderAndTheBudgetHolds) {
  SaveBackups::Policy policy;
  policy.maxBytes = 250;
  SaveBackups backups(folder, "SaveData", policy);
  const DateTime now = DateTime::FromParts(2026, 12, 23, 10, 0, 0);
  ASSERT_TRUE(backups.Add(std::string(100, 'a'), now));
  ASSERT_TRUE(backups.Add(std::string(100, 'b'), now));
  ASSERT_EQ(backups.List().size(), 2u);
  EXPECT_EQ(*backups.Read(backups.List()[0].file), std::string(100, 'b'));
  // A third would pass the budget: the oldest goes.
  ASSERT_TRUE(backups.Add(std::string(100, 'c'), now));
  const auto list = backups.List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(*backups.Read(list[0].file), std::string(100, 'c'));
  EXPECT_EQ(*backups.Read(list[1].file), std::string(100, 'b'));
  // Other files in the folder are not backups and are left alone.
  std::ofstream(folder / "notes.txt") << "x";
  backups.Prune(now);
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST(Checksum, Crc32OfKnownTexts) {
  EXPECT_EQ(platform::Checksum::Crc32Hex(""), "00000000");
  EXPECT_EQ(platform::Checksum::Crc32Hex("123456789"), "cbf43926");
  EXPECT_NE(platform::Checksum::Crc32Hex("{\"Gold_L\":1}"), platform::Checksum::Crc32Hex("{\"Gold_L\":2}"));
}

}  // namespace
