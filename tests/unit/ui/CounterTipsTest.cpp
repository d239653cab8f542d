// A tapped counter of the top bar names its currency and says where it comes
// from and what it buys.
#include <gtest/gtest.h>

#include "support/GameHarness.h"

namespace {

TEST(CounterTips, EachCounterOpensItsCurrencysMessage) {
  GameHarness h;
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel"));
  h.Advance(0.5);
  const std::string tips = "Canvas/UI_Tips/Panel_Tips";
  // The offline award may greet the player first.
  if (h.Visible(tips)) {
    ASSERT_TRUE(h.Tap(tips + "/Card/Button_Back"));
  }
  h.Advance(0.5);
  struct Case {
    const char* counter;
    const char* name;
    const char* says;  // a part of where it comes from or what it buys
  };
  for (const Case c : {Case{"Status_Gold", "Gold", "every monster"}, Case{"Status_Gem", "Gems", "every boss"},
                       Case{"Status_Talent", "Talent Points", "level-up"}}) {
    SCOPED_TRACE(c.counter);
    ASSERT_TRUE(h.Tap(std::string("Canvas/UI_Tips/Panel_Com/TopBar/") + c.counter + "/Button" +
                      (std::string(c.counter).substr(6))));
    h.Advance(0.5);
    ASSERT_TRUE(h.Visible(tips));
    EXPECT_EQ(h.Text(tips + "/Card/Text_title"), c.name);
    EXPECT_NE(h.Text(tips + "/Card/Text_content").find(c.says), std::string::npos) << h.Text(tips + "/Card/Text_content");
    ASSERT_TRUE(h.Tap(tips + "/Card/Button_Back"));
    h.Advance(0.5);
    EXPECT_FALSE(h.Visible(tips));
  }
}

}  // namespace
