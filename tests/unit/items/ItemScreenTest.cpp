#include <gtest/gtest.h>

#include "ItemViewFixture.h"
#include "core/UI_StringData.h"
#include "platform/Image.h"
#include "rewards/Shop_Data.h"
#include "player/Attribute_Manager.h"
#include "ui/UI_Manager.h"

namespace {

TEST_F(ItemViewTest, GrantsShowTheirCellsCountsAndToasts) {
  auto pouches = Items().AddItem(Pouch, 5);
  ASSERT_TRUE(pouches);
  EXPECT_EQ(h.Text(Cell(pouches) + "/Text_Num"), "5");
  // One grant makes one toast, however many pieces it brings.
  EXPECT_EQ(Shown("Get Item : Coin Pouch X 5").size(), 1u);

  // A single piece shows no count; taking one of two leaves "1" written out.
  auto sword = Items().AddItem(Sword, 1);
  EXPECT_EQ(h.Text(Cell(sword) + "/Text_Num"), "");
  // A further grant of the same item joins the stack: 5 and 2 make 7 in the cell that is already
  // there.
  Items().AddItem(Pouch, 2);
  EXPECT_EQ(h.Text(Cell(pouches) + "/Text_Num"), "7");
  auto pair = Items().AddItem(Shard, 2);
  Items().DeleteItem(pair, 1);
  EXPECT_EQ(h.Text(Cell(pair) + "/Text_Num"), "1");
  Items().DeleteItem(pair, 1);
  // Taking the last piece removes the cell as well, so the node is gone and not just hidden.
  EXPECT_EQ(h.Node(Cell(pair)), nullptr);

  // The cell of a talent material carries its mark; equipment its grade, in its quality frame.
  EXPECT_TRUE(h.Visible(Cell(pouches) + "/Image_quality/1"));
  EXPECT_FALSE(h.Visible(Cell(pouches) + "/Image_quality/0"));
  EXPECT_FALSE(h.Visible(Cell(pouches) + "/Image_Talent"));
  EXPECT_EQ(h.Text(Cell(sword) + "/Text_Itemlv"), "T1");
  // The strengthening level belongs to a slot, so a piece lying in the bag shows none.
  EXPECT_FALSE(h.Visible(Cell(sword) + "/Text_sLv"));
  auto shards = Items().AddItem(Shard, 3);
  EXPECT_TRUE(h.Visible(Cell(shards) + "/Image_Talent"));

  // Grants light the Items tab's dot; entering the screen puts it out.
  const std::string dot = "Canvas/UI_Tips/Panel_Com/ComButtonList/Button3/Image_Nofify";
  EXPECT_TRUE(h.Visible(dot));
  // Leaves for another tab first, so that the tap on Button3 really enters the screen again.
  ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button2"));
  ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button3"));
  EXPECT_FALSE(h.Visible(dot));
}

TEST_F(ItemViewTest, ClosingTipsOverACellOpensNothingBelow) {
  auto sword = Items().AddItem(Sword, 1);
  h.Frame();
  ASSERT_TRUE(h.Tap(Cell(sword)));
  h.Advance(0.3);
  // The back button lies over the weapon slot.
  Back();
  // The weapon slot is empty here, so a release that passed through the back button would have
  // opened the upgrade panel.
  EXPECT_FALSE(h.Visible(Upgrade));
  EXPECT_EQ(h.Node("Canvas/UI_Tips/Panel_ItemTips"), nullptr);
}

TEST_F(ItemViewTest, TheContentFitterSwitchesOnAtTheTwentyFifthCell) {
  // The bag may already hold cells, so the loop counts on from there. Each sword takes a cell of
  // its own, which brings the grid to exactly 24, one short of the switch.
  const int already = static_cast<int>(View().ItemGridList.size());
  ASSERT_LT(already, 24);
  for (int n = already; n < 24; ++n) Items().AddItem(Sword, 1);
  EXPECT_FALSE(View().IsFitterOn());
  Items().AddItem(Sword, 1);
  EXPECT_TRUE(View().IsFitterOn());
  // From then on the content grows with its rows (five of five cells fit its own height).
  Items().AddItem(Sword, 1);
  h.Frame();
  EXPECT_GT(h.Node(Content)->Size().y, 980.0f);
  // There are 26 cells at this point. This removal leaves 25, and the next one leaves 24, where
  // the fitter goes off again.
  Items().DeleteItem(Items().Player_itemList->rbegin()->second, 1);

  // A removal steps the counter back before the same test.
  Items().DeleteItem(Items().Player_itemList->rbegin()->second, 1);
  EXPECT_FALSE(View().IsFitterOn());
}

TEST_F(ItemViewTest, TappingABagPieceShowsItsDetailAndEquipMovesItIntoTheSlot) {
  auto sword = Items().AddItem(Sword, 1);
  h.Frame();
  ASSERT_TRUE(h.Tap(Cell(sword)));
  h.Advance(0.3);
  ASSERT_TRUE(h.Visible(Tips));
  EXPECT_TRUE(h.Visible(std::string(Tips) + "/Item_ItemInfo"));
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_EquipInfo"));
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_CellIcon/Text_Level"));
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_ItemName"), "Common Copper Sword");
  // Against an empty slot the whole piece is gained.
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_Score"),
            "SCORE " + std::to_string(sword->score) + "  +" + std::to_string(sword->score) + " (slot empty)");
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_Pos"), "WEAPON");
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_ItemInfo/Status_sellPrice/Text_sellPrice"), "3K");
  // In the bag the base list has no slot bonus, even on a strengthened slot.
  (*Items().Array_PlayerStrengthen)[0] = 12;
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_AttList/Row2/Text_Value"), "14  +14");
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_AttList/Row2/Text_Name"), "attack");
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_AttList/Row1"));

  ASSERT_TRUE(h.Tap(std::string(Tips) + "/Item_ItemInfo/Button_Equip"));
  h.Advance(0.5);
  EXPECT_EQ(h.Node("Canvas/UI_Tips/Panel_ItemTips"), nullptr);
  EXPECT_EQ(Items().Player_equipList->at(0), sword);
  EXPECT_EQ(h.Node(Cell(sword)), nullptr);
  const std::string worn = std::string(Slots) + "/0/" + std::to_string(sword->serialid);
  ASSERT_NE(h.Node(worn), nullptr);
  EXPECT_EQ(h.Node(worn)->Tag(), "EquipCell");
  EXPECT_EQ(h.Text(worn + "/Text_sLv"), "+12");

  // The worn piece: the level with its bonus, the bonus in the base list, take-off and upgrade.
  ASSERT_TRUE(h.Tap(worn));
  h.Advance(0.3);
  EXPECT_TRUE(h.Visible(std::string(Tips) + "/Item_EquipInfo"));
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_ItemInfo"));
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_Level"), "LV.12 [+25.00%]");
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_AttList/Row2/Text_Value"), "14+3");
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_EquipInfo/Status_Gold/Text_Gold"), "100");

  ASSERT_TRUE(h.Tap(std::string(Tips) + "/Item_EquipInfo/Button_TakeOff"));
  h.Advance(0.5);
  EXPECT_EQ(Items().Player_equipList->at(0), nullptr);
  EXPECT_EQ(h.Node(worn), nullptr);
  ASSERT_NE(h.Node(Cell(sword)), nullptr);
  EXPECT_EQ(Items().item_attribute->Total_IiemAttribute[1], 0);
}

TEST_F(ItemViewTest, AWornPiecesBaseListShowsItsSlotBonusOnceItReachesOnePoint) {
  struct Case {
    int level;
    std::string shown;
  };
  auto& ui = *sRoot_InitRoot::instance->ui_manager;
  // 100 x 5 thousandths is half a point: no bonus shown.
  for (const Case& c : {Case{1, "100+<color=#00FF00FF>25</color>"}, Case{13, "100"}}) {
    // This piece is never equipped. The tip type passed below is what makes the panel treat it as
    // worn.
    auto piece = Items().Create_Item_Data(Sword, 1);
    // With a base of 100 the bonus equals the percentage: 25% gives 25 at level 1, while 0.5% at
    // level 13 stays below one point.
    piece->attribute_basedatalist[1] = 100;
    (*Items().Array_PlayerStrengthen)[0] = c.level;
    ui.Show_ItemTips(UI_StringData::Panel_ItemTips, piece, UI_StringData::type_EquipCellTips, nullptr);
    // The label's raw text is read because the colour tags are part of what is checked. h.Text
    // gives the text without them.
    EXPECT_EQ(h.Node(std::string(Tips) + "/Item_AttList/Row2/Text_Value")->GetComponent<platform::Label>()->text,
              c.shown)
        << "level " << c.level;
    // Closes the panel, so that the next case opens it afresh for its own piece.
    Back();
  }
}

TEST_F(ItemViewTest, StrengtheningFromTheDetailOnceAndFiveTimes) {
  auto sword = Items().AddItem(Sword, 1);
  Items().EquipItem(sword);
  const std::string worn = std::string(Slots) + "/0/" + std::to_string(sword->serialid);
  sRoot_SaveManager::instance->cDataSave->Gold_L = 400;
  ASSERT_TRUE(h.Tap(worn));
  h.Advance(0.3);

  ASSERT_TRUE(h.Tap(std::string(Tips) + "/Item_EquipInfo/Button_Upgrade"));
  EXPECT_EQ((*Items().Array_PlayerStrengthen)[0], 1);
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_Level"), "LV.1 [+25.00%]");
  EXPECT_EQ(h.Text(worn + "/Text_sLv"), "+1");
  EXPECT_TRUE(Shown("Not enough money!").empty());

  // Gold for three more levels: five attempts, three raises, two refusals in
  // one toast that counts them.
  ASSERT_TRUE(h.Tap(std::string(Tips) + "/Item_EquipInfo/Button_UpgradeX5"));
  EXPECT_EQ((*Items().Array_PlayerStrengthen)[0], 4);
  EXPECT_EQ(Wallet().GetGold(), 0);
  EXPECT_EQ(Shown("Not enough money!"), std::vector<std::string>{"Not enough money!  x2"});
  EXPECT_EQ(h.Text(worn + "/Text_sLv"), "+4");
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_Level"), "LV.4 [+25.00%]");
  // The panel stays open for more.
  EXPECT_TRUE(h.Visible(Tips));
}

TEST_F(ItemViewTest, AnEmptySlotOpensItsUpgradePanel) {
  // Slot 1 holds no piece, so the tap leads to the upgrade panel and not to an item's detail.
  ASSERT_TRUE(h.Tap(std::string(Slots) + "/1"));
  h.Advance(0.3);
  ASSERT_TRUE(h.Visible(Upgrade));
  EXPECT_EQ(h.Text(std::string(Upgrade) + "/Item_CellIcon/Text_Pos"), "HEAD");
  EXPECT_EQ(h.Text(std::string(Upgrade) + "/Item_CellIcon/Text_Level"), "LV.0");
  EXPECT_EQ(h.Text(std::string(Upgrade) + "/Item_AttList/Row/Text_Value"), "+0.00%");
  EXPECT_EQ(h.Text(std::string(Upgrade) + "/Status_Gold/Text_Gold"), "100");
  // The copy of the slot is shown, and only shown.
  platform::Node* copy = h.Node(std::string(Upgrade) + "/Item_CellIcon/ItemCellPos/1");
  ASSERT_NE(copy, nullptr);
  // With that tag the copy would pass for a real empty slot.
  EXPECT_NE(copy->Tag(), "EquipEmptyCell");

  ASSERT_TRUE(h.Tap(std::string(Upgrade) + "/Button_Upgrade"));
  EXPECT_EQ(h.Text(std::string(Upgrade) + "/Item_CellIcon/Text_Level"), "LV.1");
  EXPECT_EQ(h.Text(std::string(Upgrade) + "/Item_AttList/Row/Text_Value"), "+25.00%");

  ASSERT_TRUE(h.Tap(std::string(Upgrade) + "/Button_Back"));
  h.Advance(0.5);
  EXPECT_FALSE(h.Visible(Upgrade));
  // Closing also removes the copy, so copies do not pile up from one opening to the next.
  EXPECT_EQ(h.Node(std::string(Upgrade) + "/Item_CellIcon/ItemCellPos/1"), nullptr);
}

TEST_F(ItemViewTest, AtTheTopLevelTheNextCostIsEmpty) {
  (*Items().Array_PlayerStrengthen)[2] = 300;
  // Level 300 is the top. The cost becomes an empty text, the upgrade returns null, and the
  // refusal shows the same toast as a lack of gold.
  EXPECT_EQ(View().Get_UpgradeCost(2), "");
  EXPECT_EQ(View().Upgrade_Strengthen(2), nullptr);
  EXPECT_EQ(Shown("Not enough money!").size(), 1u);
}

TEST_F(ItemViewTest, UsableItemsShowTheirDescriptionAndUseButton) {
  auto pouch = Items().AddItem(Pouch, 2);
  h.Frame();
  ASSERT_TRUE(h.Tap(Cell(pouch)));
  h.Advance(0.3);
  EXPECT_TRUE(h.Visible(std::string(Tips) + "/Item_NormalInfo"));
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_ItemInfo"));
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_AttList"));
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_Dic/Text_Dic"), "Open it for 50000 gold.");
  // The label is emptied for an item without a score, so no score from a piece shown earlier can
  // remain.
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_CellIcon/Text_Score"), "");

  // Read just before the tap, so the test checks the gain and does not depend on the starting
  // balance.
  const std::int64_t gold = Wallet().GetGold();
  ASSERT_TRUE(h.Tap(std::string(Tips) + "/Item_NormalInfo/Button_Use"));
  h.Advance(0.5);
  EXPECT_EQ(Wallet().GetGold(), gold + 50000);
  // Using the item took one of the two, and the cell that stays writes out the "1".
  EXPECT_EQ(h.Text(Cell(pouch) + "/Text_Num"), "1");
}

TEST_F(ItemViewTest, ShopOffersAndShownOnlyItemsOfferNoBagActions) {
  auto& ui = *sRoot_InitRoot::instance->ui_manager;
  // The offer is built by hand so that its price is known. Cost type 2 selects the icon
  // "UI/Item/2", and 12345 is written with a thousands separator.
  auto offer = std::make_shared<Shop_Data>();
  offer->shop_basedata = std::make_shared<Shop_BaseData>();
  offer->shop_basedata->costtype = 2;
  offer->shop_basedata->costvalue = 12345;
  ui.Show_ItemTips(UI_StringData::Panel_ItemTips, Items().Create_Item_Data(Sword, 1), UI_StringData::tyep_ShopCellTips,
                   offer);
  h.Advance(0.3);
  EXPECT_TRUE(h.Visible(std::string(Tips) + "/Item_ShopInfo"));
  EXPECT_EQ(h.Text(std::string(Tips) + "/Item_ShopInfo/Text_ShopPrice"), "12,345");
  EXPECT_EQ(h.Node(std::string(Tips) + "/Item_ShopInfo/Icon")->GetComponent<platform::Image>()->sprite, "UI/Item/2");
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_ItemInfo"));
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_RndAttList"));
  EXPECT_TRUE(h.Visible(std::string(Tips) + "/Item_AttList"));
  Back();

  // The last argument carries the shop offer, and is null for a tip that does not come from the
  // shop.
  ui.Show_ItemTips(UI_StringData::Panel_ItemTips, Items().Create_Item_Data(Pouch, 3),
                   UI_StringData::type_NormalItemCellTips, nullptr);
  h.Advance(0.3);
  // These groups hold the actions for bag, worn, shop and usable items. An item that is just being
  // shown gets none of them, and the back button must remain as the way out.
  for (const char* group : {"Item_ItemInfo", "Item_EquipInfo", "Item_ShopInfo", "Item_NormalInfo"})
    EXPECT_FALSE(h.Visible(std::string(Tips) + "/" + group)) << group;
  EXPECT_TRUE(h.Visible(std::string(Tips) + "/Button_Back"));
}

TEST_F(ItemViewTest, AffixLinesAreColouredByHowGoodTheRollIs) {
  struct Case {
    float percent;
    int colour;
  };
  // The argument is in thousandths of the highest possible roll. 999 still gives colour 4 and a
  // full 1000 gives 5, while a roll of 0 shares colour 0 with 500.
  for (const Case c : {Case{500, 0}, Case{650, 1}, Case{999, 4}, Case{1000, 5}, Case{0, 0}})
    EXPECT_EQ(sItem_Logic::PercentToColor(c.percent), c.colour) << c.percent;

  auto sword = Items().AddItem(Sword, 1);
  // The affix is written straight into the sword's first place, so the roll and its maximum are
  // known numbers.
  auto affix = std::make_shared<Item_RndAttData>();
  affix->rndAttId = 0;
  affix->rndAttType = 1;
  affix->rndValue = 55;
  affix->rndAttPos = 1;
  affix->rndMaxValue = 60;
  (*sword->list_RandomAtt_Data)[0] = affix;
  h.Frame();
  ASSERT_TRUE(h.Tap(Cell(sword)));
  h.Advance(0.3);
  const std::string row = std::string(Tips) + "/Item_RndAttList/Row1";
  // The value 55 counts thousandths: 5.5%, shown cut down to 5%.
  EXPECT_EQ(h.Text(row + "/Text_Value"), "5%");
  EXPECT_EQ(h.Text(row + "/Text_Name"), "life");
  // 55 of 60 is 916 thousandths: colour 4.
  EXPECT_EQ(h.Node(row + "/Text_Value")->GetComponent<platform::Label>()->text, "<color=#FFA500FF>5%</color>");
  // Just the first affix place was filled, so the second row has nothing to show and stays hidden.
  EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_RndAttList/Row2"));
}

TEST_F(ItemViewTest, TheAttributeButtonListsTheHerosNineTotals) {
  ASSERT_TRUE(h.Tap(std::string(Item) + "/Button_TotalAtt"));
  h.Advance(0.3);
  const std::string list = "Canvas/UI_Tips/Panel_AttTips/Card/Item_AttList";
  // The row number is also the index into these totals. The first and the last of the nine rows
  // are checked by name.
  const auto& totals = sRoot_InitRoot::instance->attribute_manager->Total_GameAttribute;
  EXPECT_EQ(h.Text(list + "/Row0/Text_Name"), "life");
  EXPECT_EQ(h.Text(list + "/Row0/Text_Value"), std::to_string(totals[0]));
  EXPECT_EQ(h.Text(list + "/Row8/Text_Name"), "recover");
  ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_AttTips/Card/Button_Back"));
  h.Advance(0.5);
  EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_AttTips"));
}

}  // namespace

namespace {

TEST_F(ItemViewTest, AfterARestartTheScreenIsBuiltFromTheSavedBagAndSlots) {
  auto pouches = Items().AddItem(Pouch, 12);
  auto sword = Items().AddItem(Sword, 1);
  Items().EquipItem(sword);
  ASSERT_TRUE(Items().Upgrade_PlayerStrengthen(0));
  // The serials are copied out as plain numbers, because the pieces must be found again by the ids
  // that were saved, not through objects from before the restart.
  const int pouchSerial = pouches->serialid;
  const int swordSerial = sword->serialid;

  ASSERT_TRUE(h.Restart());
  // The new run begins at the login panel, so the item screen has to be reached by taps again.
  ASSERT_TRUE(h.Tap("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Tap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button3"));
  h.Advance(0.5);
  // Nothing was granted since the restart, so the count of 12 can come only from the saved bag.
  EXPECT_EQ(h.Text(std::string(Content) + "/" + std::to_string(pouchSerial) + "/Text_Num"), "12");
  const std::string worn = std::string(Slots) + "/0/" + std::to_string(swordSerial);
  // The slot's level was saved apart from the piece, and the rebuilt cell has to bring the two
  // together again.
  EXPECT_EQ(h.Text(worn + "/Text_sLv"), "+1");
  // Building the grid shows no grant toasts.
  EXPECT_TRUE(Shown("Get Item : ").empty());
  // The first total counts the worn piece at once.
  EXPECT_GT(Items().item_attribute->Total_IiemAttribute[1], 0);
}

}  // namespace

// A close button over a slot: the same release that closes the panel must not
// open the slot below it, however quickly the finger lifts (a phone page gets
// the press and the release between two frames).
TEST_F(ItemViewTest, AClosingTapNeverOpensTheSlotBeneathIt) {
  auto sword = Items().AddItem(Sword, 1);
  Items().EquipItem(sword);
  const std::string worn = std::string(Slots) + "/0/" + std::to_string(sword->serialid);
  struct Case {
    std::string open;   // what the first tap opens
    std::string close;  // the X that lies over another slot
    const char* panel;
  };
  // The two cases cover both kinds of slot: empty slot 1 opens the upgrade panel, and the worn
  // sword opens the item detail.
  const Case cases[] = {
      {std::string(Slots) + "/1", std::string(Upgrade) + "/Button_Back", "Canvas/UI_Tips/Panel_UpgradeTips"},
      {worn, std::string(Tips) + "/Button_Back", "Canvas/UI_Tips/Panel_ItemTips"},
  };
  for (const Case& c : cases) {
    // Each panel is closed twice, once with the press and the release between two frames and once
    // with an ordinary tap, because the two reach the input code at different times.
    for (bool quick : {true, false}) {
      ASSERT_TRUE(h.Tap(c.open));
      h.Advance(0.5);
      ASSERT_TRUE(h.Visible(c.panel)) << c.open;
      ASSERT_TRUE(quick ? h.QuickTap(c.close) : h.Tap(c.close));
      h.Advance(0.5);
      EXPECT_FALSE(h.Visible(c.panel)) << c.close << (quick ? " (quick)" : "");
      // Both panels are checked whichever one was open: a release that got through could open
      // either, depending on whether the slot below is empty or filled.
      EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_UpgradeTips")) << c.close;
      EXPECT_FALSE(h.Visible("Canvas/UI_Tips/Panel_ItemTips")) << c.close;
    }
  }
  // The bottom tabs still answer: the screen is not trapped.
  ASSERT_TRUE(h.QuickTap("Canvas/UI_Tips/Panel_Com/ComButtonList/Button2"));
  h.Advance(0.5);
  // The item screen is gone, so the tap on the other tab was taken and input is not left blocked
  // after the last close.
  EXPECT_FALSE(h.Visible(Item));
}

namespace {

// A bag piece's details weigh it against the piece its slot holds: attribute
// by attribute, better in green, worse in red, and the score's change.
TEST_F(ItemViewTest, ABagPieceIsComparedWithTheWornOneAttributeByAttribute) {
  constexpr int Fine = 101001, Epic = 101003;  // attack 17 and 24
  // Rolled affixes left out, so the figures are the base ones.
  auto worn = Items().AddItem(Fine, 1);
  worn->list_RandomAtt_Data->clear();
  Items().EquipItem(worn);
  (*Items().Array_PlayerStrengthen)[0] = 12;  // +25 %: the slot's bonus goes with whichever piece is in it
  Items().item_attribute->Set_IiemAttributeTotal();
  struct Case {
    int itemId;
    std::string value;  // the row's text as drawn, colour tags included
  };
  // Epic: 24 x 1.25 = 30 against 21: +9. Common (14 -> 17): 17 against 21: -4.
  for (const Case& c : {Case{Epic, "24  <color=#63C46FFF>+9</color>"}, Case{Sword, "14  <color=#D8473CFF>-4</color>"}}) {
    SCOPED_TRACE(c.itemId);
    auto piece = Items().AddItem(c.itemId, 1);
    piece->list_RandomAtt_Data->clear();
    h.Frame();
    ASSERT_TRUE(h.Tap(Cell(piece)));
    h.Advance(0.3);
    ASSERT_TRUE(h.Visible(Tips));
    EXPECT_EQ(h.Node(std::string(Tips) + "/Item_AttList/Row2/Text_Value")->GetComponent<platform::Label>()->text, c.value);
    EXPECT_EQ(h.Text(std::string(Tips) + "/Item_AttList/Header/Text"), "BASE  \u00B7  IF WORN");
    const int delta = piece->score - worn->score;
    const std::string score = h.Text(std::string(Tips) + "/Item_CellIcon/Text_Score");
    EXPECT_EQ(score, "SCORE " + std::to_string(piece->score) + "  " + (delta > 0 ? "+" : "") + std::to_string(delta) +
                         " vs worn");
    // Only what changes is listed.
    EXPECT_FALSE(h.Visible(std::string(Tips) + "/Item_AttList/Row1"));
    Back();
    h.Advance(0.3);
  }
}

}  // namespace
