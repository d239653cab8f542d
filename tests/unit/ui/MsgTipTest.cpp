/*
 * Checks the short-lived messages of the game: stacked toasts, toasts beside an icon, and the
 * numbers that float over a struck or healed card. Stacked toasts are tracked in tipslist, with
 * higt as the running height of the stack, and both fall as toasts expire. Floating numbers hang
 * under a card's life bar and end with their tween, which goes by the card's name. The tests move
 * the clock by hand and look just before and just after each expiry.
 */
#include <gtest/gtest.h>

#include "core/Data_String.h"
#include "platform/Tween.h"
#include "ui/Tool.h"
#include "UiFixture.h"

namespace {

class MsgTip : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A fighter's card with its life bar, as the battle board makes them.
    card = platform::Node::Create("200002", Find("Canvas/UI_Battle"));
    // The parent's name matters as much as the bar: the tweens of the floating numbers are
    // completed by the id "200002", which is the card's name.
    bar = platform::Node::Create("Slider_Life", card);
  }
  // A snapshot of plain pointers in order of creation. Take a new one after moving the clock,
  // since expired toasts are destroyed.
  std::vector<platform::Node*> Toasts() const {
    std::vector<platform::Node*> out;
    for (const auto& ref : msgTip->tipslist) out.push_back(ref.get());
    return out;
  }
  static float TemplateY() { return -820.0f; }  // Panel_Toast's own position, just above the tabs
  static platform::Node* Number(platform::Node* under, const char* name = "Text_Damage") { return under->Find(name); }
  static std::string Colour(platform::Node* number) {
    return number->Find("Text")->GetComponent<platform::Label>()->color.ToHex();
  }
  // The text with its colour tags still in it, whereas TextOf gives only what the player reads.
  static std::string RawText(platform::Node* number) {
    return number->Find("Text")->GetComponent<platform::Label>()->text;
  }

  platform::Node* card = nullptr;
  platform::Node* bar = nullptr;
};

TEST_F(MsgTip, ToastsStackBy90AndTheNextAfterThemStartsAt90Again) {
  for (int i = 0; i < 3; ++i) msgTip->Create_DefaultToast(14, Data_String::TipType_Default, std::to_string(5 + i));
  const auto toasts = Toasts();
  ASSERT_EQ(toasts.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // With the template at -820 the three toasts stand at -730, -640 and -550, and higt ends at 3
    // x 90 = 270.
    EXPECT_FLOAT_EQ(toasts[i]->LocalPosition().y, TemplateY() + 90.0f * static_cast<float>(i + 1));
    EXPECT_EQ(toasts[i]->Name(), std::to_string(i + 1));
    EXPECT_EQ(toasts[i]->Parent(), Find("Canvas/UI_Tips"));
  }
  EXPECT_EQ(msgTip->higt, 270);

  Advance(1.4);
  EXPECT_EQ(msgTip->tipslist.size(), 3u);
  Advance(0.1);  // fifteen steps of 0.1 s
  EXPECT_TRUE(msgTip->tipslist.empty());
  EXPECT_EQ(msgTip->higt, 0);
  EXPECT_EQ(Find("Canvas/UI_Tips")->ChildCount(), 0);

  msgTip->Create_DefaultToast(14, Data_String::TipType_Default, "5");
  EXPECT_FLOAT_EQ(Toasts().at(0)->LocalPosition().y, TemplateY() + 90.0f);
  // The height starts over once the stack is empty, but the number used as a name goes on
  // counting.
  EXPECT_EQ(Toasts().at(0)->Name(), "4");
}

TEST_F(MsgTip, ShownToastsStayPutWhenAnOlderOneGoes) {
  msgTip->Create_DefaultToast(14, 0, "1");
  Advance(1.0);
  msgTip->Create_DefaultToast(14, 0, "2");
  Advance(0.5);  // the first one vanishes
  ASSERT_EQ(msgTip->tipslist.size(), 1u);
  // The second toast keeps its place at -820 + 180 = -640, although the one below it has gone and
  // higt has dropped by 90.
  EXPECT_FLOAT_EQ(Toasts()[0]->LocalPosition().y, TemplateY() + 180.0f);
  // The lowered height would put it on the second: it takes the next place up.
  msgTip->Create_DefaultToast(14, 0, "3");
  EXPECT_FLOAT_EQ(Toasts()[1]->LocalPosition().y, TemplateY() + 270.0f);
  // Once a lower place is free again, the next one after those takes it.
  Advance(1.0);  // the second goes
  msgTip->Create_DefaultToast(14, 0, "4");
  // Only the third toast is left, at 270 above the template. The places at 90 and 180 are both
  // free, and the fourth takes 180, one step above the lowered height.
  EXPECT_FLOAT_EQ(Toasts()[1]->LocalPosition().y, TemplateY() + 180.0f);
}

TEST_F(MsgTip, ToastTextAndStyleByTipType) {
  struct Case {
    int textId;
    int tipType;
    const char* plain;
  };
  // The tip type is also the index of the child that holds that style. Text id 9999 yields no
  // wording, so the content stands alone.
  for (const Case& c : {Case{14, 0, "Get gold coins: 25"}, Case{1, 1, "Not enough money!25"},
                        Case{9999, 2, "25"}, Case{17, 3, "Get Exp : 25"}}) {
    msgTip->Create_DefaultToast(c.textId, c.tipType, "25");
    platform::Node* toast = Toasts().back();
    // Exactly one style may be active, or two backgrounds and texts would lie on top of each
    // other.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(toast->Child(i)->ActiveSelf(), i == c.tipType) << c.tipType;
    platform::Node* message = toast->Child(c.tipType)->Find("Text_Message");
    EXPECT_EQ(TextOf(message), c.plain);
    // The content is coloured with the quality colour 1.
    EXPECT_NE(message->GetComponent<platform::Label>()->text.find(Tool::ChangeColor(1, "25")), std::string::npos);
  }
}

TEST_F(MsgTip, IconToastShowsTheGroupedNumberBesideItsTargetForHalfASecond) {
  platform::Node* target = platform::Node::Create("Icon", Find("Canvas/UI_Dynamic"));
  // This toast hangs under its target and not in the tips layer, and it takes no part in the
  // stack: higt stays 0.
  msgTip->Create_IconToast(target, Data_String::TipType_Gold, 1234);
  ASSERT_EQ(target->ChildCount(), 1);
  platform::Node* shown = target->Child(0)->Child(Data_String::TipType_Gold);
  EXPECT_EQ(TextOf(shown->Find("Text_Message")), "1,234");
  EXPECT_FLOAT_EQ(shown->LocalPosition().x, 125.0f);
  Advance(0.4);
  EXPECT_EQ(target->ChildCount(), 1);
  Advance(0.1);
  EXPECT_EQ(target->ChildCount(), 0);
  EXPECT_EQ(msgTip->higt, 0);
}

TEST_F(MsgTip, HitCriticalMissAndHeal) {
  msgTip->Damage_Tips(bar, 120.0f, 0, 0);
  platform::Node* hit = Number(bar);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(TextOf(hit->Find("Text")), "120");
  EXPECT_EQ(TextOf(hit->Find("Shadow")), "120");
  EXPECT_EQ(Colour(hit), "FF5A4AFF");
  // The number lands at a varying spot, so only its range is checked: 120 whole steps each way,
  // from -60 to 59 and from 140 to 259. The sound varies too, between two clips.
  const platform::Vec3 at = hit->LocalPosition();
  EXPECT_GE(at.x, -60.0f);
  EXPECT_LE(at.x, 59.0f);
  EXPECT_GE(at.y, 140.0f);
  EXPECT_LE(at.y, 259.0f);
  ASSERT_EQ(sounds.Sounds().size(), 1u);
  EXPECT_TRUE(sounds.Sounds()[0] == "hit_1" || sounds.Sounds()[0] == "hit_2") << sounds.Sounds()[0];
  Advance(0.45);
  EXPECT_EQ(Number(bar), nullptr);  // gone when its punch ends

  sounds.Clear();
  msgTip->Damage_Tips(bar, 300.0f, 1, 0);
  platform::Node* crit = Number(bar);
  platform::Node* label = Number(bar, "Text_Critical");
  ASSERT_NE(crit, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Colour(crit), "FFEB04FF");
  // The label sits 50 above the number wherever that landed, so the two share one chosen spot.
  EXPECT_FLOAT_EQ(label->LocalPosition().y, crit->LocalPosition().y + 50.0f);
  ASSERT_EQ(sounds.Sounds().size(), 2u);
  EXPECT_EQ(sounds.Sounds()[0], "hit_4");
  // Completing the card's tweens clears its floating texts at once.
  EXPECT_GT(platform::Tweens::CompleteAll("200002"), 0);
  EXPECT_EQ(Number(bar), nullptr);
  EXPECT_EQ(Number(bar, "Text_Critical"), nullptr);

  sounds.Clear();
  // Zero damage shows only because the last argument marks a miss. The same call without that mark
  // shows nothing, as the next test checks.
  msgTip->Damage_Tips(bar, 0.0f, 0, 1);
  platform::Node* miss = Number(bar);
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(TextOf(miss->Find("Text")), "Miss!");
  // The miss gets its colour from a tag inside the text, while hits and heals set the label's own
  // colour.
  EXPECT_EQ(RawText(miss), "<color=#4DB3F0FF>Miss!</color>");
  EXPECT_TRUE(sounds.Sounds().empty());
  platform::Tweens::CompleteAll("200002");

  msgTip->Recover_Tips(bar, 35.0f);
  platform::Node* heal = Number(bar);
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(TextOf(heal->Find("Text")), "35");
  EXPECT_EQ(Colour(heal), "63C46FFF");
  EXPECT_TRUE(sounds.Sounds().empty());
}

TEST_F(MsgTip, NothingToShowLeavesNoStrayNumber) {
  msgTip->Damage_Tips(bar, 0.0f, 0, 0);
  msgTip->Recover_Tips(bar, 0.0f);
  msgTip->Recover_Tips(bar, -4.0f);
  // One frame passes before the check, so a number that turned up late would be caught as well.
  Frame();
  EXPECT_EQ(Number(bar), nullptr);
  EXPECT_TRUE(sounds.Sounds().empty());
  // The critical mark is set on purpose: with a bar this call would play sounds, so silence shows
  // that it stopped early.
  msgTip->Damage_Tips(nullptr, 10.0f, 1, 0);  // no bar: nothing
  EXPECT_TRUE(sounds.Sounds().empty());
}

}  // namespace
