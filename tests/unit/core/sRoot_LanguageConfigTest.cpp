/*
 * Checks the built-in language texts: Awake publishes the object and fills 27 entries, and numbers
 * on either side of that range give no value.
 */
#include "core/sRoot_LanguageConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(sRoot_LanguageConfig, TextsAreKeyedByLanguageAndNumberExactly) {
  sRoot_LanguageConfig language;
  language.Awake();
  EXPECT_EQ(sRoot_LanguageConfig::instance, &language);
  EXPECT_EQ(language.Dic_LanguageConfig.size(), 27u);
  EXPECT_EQ(language.Get_LanuageStr(14), "Get gold coins: ");
  EXPECT_EQ(language.Get_LanuageStr(1), "Not enough money!");
  // The placeholder {0} comes back unfilled, as part of the text.
  EXPECT_EQ(language.Get_LanuageStr(20), "Battle failed, return {0}% of layers!");
  EXPECT_EQ(language.Get_LanuageStr(25), "Materials not enough！");
  EXPECT_EQ(language.Get_LanuageStr(26), "HighestRecord：");
  EXPECT_EQ(language.Get_LanuageStr(27), "More than {0} % of global players");
  EXPECT_EQ(language.Get_LanuageStr(28), std::nullopt);
  EXPECT_EQ(language.Get_LanuageStr(0), std::nullopt);
}

}  // namespace
