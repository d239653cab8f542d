/*
 * Pins the text and rounding helpers to exact results, mostly at the edges where single precision,
 * sign or range changes the outcome.
 */
#include "ui/Tool.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Tool, NumToKMBTShortensWithUnitsInSinglePrecision) {
  const struct {
    std::int64_t num;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1K"},
      {1550, "1.6K"},  // 1.55f * 10 is 15.5 in single precision
      {12345, "12.3K"},
      {999999, "1000K"},  // rounded after the division, no carry into M
      {1000000, "1M"},
      {1234567, "1.2M"},
      {2147483647, "2.1B"},
      {1000000000000LL, "1T"},
      {1000000000000000LL, "1aa"},
      {-5000, "-5000"},
      {std::numeric_limits<std::int64_t>::max(), "9.2ab"},
  };
  // One decimal is asked for, and a zero decimal is dropped: 1000 gives "1K", not "1.0K". Negative
  // numbers are not shortened.
  for (const auto& c : cases) EXPECT_EQ(Tool::NumToKMBT(c.num, 1), c.text) << c.num;
}

TEST(Tool, RoundFloorsHalfUpInSinglePrecision) {
  EXPECT_FLOAT_EQ(Tool::Round(2.345f, 2), 2.35f);
  // Adding a half and flooring treats signs differently: -12.5 + 0.5 floors to -12, giving -1.2,
  // while -12.6 + 0.5 = -12.1 floors to -13, giving -1.3.
  EXPECT_FLOAT_EQ(Tool::Round(-1.25f, 1), -1.2f);
  EXPECT_FLOAT_EQ(Tool::Round(-1.26f, 1), -1.3f);
  EXPECT_FLOAT_EQ(Tool::Round(7.0f, 0), 7.0f);
  // Past the int range the value stays as it is instead of wrapping.
  EXPECT_FLOAT_EQ(Tool::Round(-9.0e18f, 1), -9.0e18f);
}

TEST(Tool, ChangeColorWrapsTextInTheQualityColour) {
  const char* hex[] = {"FFFFFFFF", "00FF00FF", "2FC0FFFF", "CC00F2FF", "FFA500FF", "FF0000FF"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Tool::ChangeColor(i, "300"), std::string("<color=#") + hex[i] + ">300</color>") << i;
  // Qualities 0 to 5 have a colour; 6 is past the end and returns the text unwrapped.
  EXPECT_EQ(Tool::ChangeColor(6, "x"), "x");
}

TEST(Tool, DisplayFormats) {
  EXPECT_EQ(Tool::Format_Group(1234567), "1,234,567");
  EXPECT_EQ(Tool::Format_Group(999), "999");
  // The sign takes no part in the grouping.
  EXPECT_EQ(Tool::Format_Group(-1000), "-1,000");
  EXPECT_EQ(Tool::Format_Group(0), "");
  EXPECT_EQ(Tool::Format_F2(3.14159), "3.14");
  EXPECT_EQ(Tool::Format_F2(2.0), "2.00");
  EXPECT_EQ(Tool::Format_F2(-0.5), "-0.50");
}

}  // namespace
