/*
 * Checks that enum members and their text names convert both ways, and that panel names equal the
 * matching UI string constants.
 */
#include <gtest/gtest.h>

#include "core/Buff_effectType.h"
#include "core/Data_String.h"
#include "core/UI_StringData.h"
#include "core/btn_ComPanel.h"

namespace {

// Member names are data (panel names, game-buff keys): the tables must match the members.
TEST(EnumerationNames, MatchTheMembersTheyName) {
  EXPECT_EQ(btn_ComPanel_Name(btn_ComPanel::Panel_Castle), UI_StringData::Panel_Castle);
  EXPECT_EQ(btn_ComPanel_Name(btn_ComPanel::Panel_Recharge), UI_StringData::Panel_Recharge);
  EXPECT_EQ(btn_ComPanel_Parse("Panel_Item"), btn_ComPanel::Panel_Item);
  EXPECT_EQ(Buff_effectType_Name(Buff_effectType::AddGold), "AddGold");
  EXPECT_EQ(Buff_effectType_Name(Buff_effectType::AddGem), "AddGem");
  EXPECT_EQ(Buff_effectType_Name(Buff_effectType::Suckblood), "Suckblood");
  EXPECT_EQ(Buff_effectType_Parse("AddCritical_dmg"), Buff_effectType::AddCritical_dmg);
  // Parsing is case-sensitive: the member is spelled AddGold.
  EXPECT_EQ(Buff_effectType_Parse("addgold"), std::nullopt);
  // A value without a named member gives an empty name instead of a failure.
  EXPECT_EQ(Buff_effectType_Name(static_cast<Buff_effectType>(13)), "");
  // These are C strings, so the characters are compared and not the addresses.
  EXPECT_STREQ(UI_StringData::Res_TalentPath, UI_StringData::Res_ItemPath);
}

}  // namespace
