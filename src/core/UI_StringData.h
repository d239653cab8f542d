/*
 * Gathers the fixed texts and number codes that the user interface shares, all compile-time
 * constants with no state. The texts are plain character pointers, so == between two of them
 * compares addresses; compare through std::string or std::string_view instead. The codes are plain
 * ints, so the compiler does not stop one group from being passed for another.
 */
#pragma once
// Presentation constants: picture folders, panel names, template paths, node
// tags and the small mode codes of the panel toolkit.

struct UI_StringData {
  // The folder prefixes end in a slash, so a picture name can be appended directly.
  static constexpr const char* Res_ItemPath = "UI/Item/";
  static constexpr const char* Res_SkillPath = "UI/Skill/";
  static constexpr const char* Res_BuffPath = "UI/Buff/";
  // Talent icons share the item icon folder.
  static constexpr const char* Res_TalentPath = "UI/Item/";

  static constexpr const char* Panel_Login = "Panel_Login";
  static constexpr const char* Panel_Com = "Panel_Com";
  static constexpr const char* Panel_Battle = "Panel_Battle";
  static constexpr const char* Panel_Recharge = "Panel_Recharge";
  static constexpr const char* Panel_Tips = "Panel_Tips";
  static constexpr const char* Panel_ItemTips = "Panel_ItemTips";
  static constexpr const char* Panel_UpgradeTips = "Panel_UpgradeTips";
  static constexpr const char* Panel_TalentTips = "Panel_TalentTips";
  static constexpr const char* Panel_Item = "Panel_Item";
  static constexpr const char* Panel_Talent = "Panel_Talent";
  static constexpr const char* Panel_Castle = "Panel_Castle";
  static constexpr const char* Panel_Shop = "Panel_Shop";
  static constexpr const char* Panel_Daily = "Panel_Daily";
  static constexpr const char* Panel_AttTips = "Panel_AttTips";

  // Each path ends in the matching panel name above: Panel_Shop goes with "Prefabs/UI/Panel_Shop".
  // Renaming a panel means changing both constants.
  static constexpr const char* path_Panel_Login = "Prefabs/UI/Panel_Login";
  static constexpr const char* path_Panel_Com = "Prefabs/UI/Panel_Com";
  static constexpr const char* path_Panel_Battle = "Prefabs/UI/Panel_Battle";
  static constexpr const char* path_Panel_Recharge = "Prefabs/UI/Panel_Recharge";
  static constexpr const char* path_Panel_Tips = "Prefabs/UI/Panel_Tips";
  static constexpr const char* path_Panel_ItemTips = "Prefabs/UI/Panel_ItemTips";
  static constexpr const char* path_Panel_UpgradeTips = "Prefabs/UI/Panel_UpgradeTips";
  static constexpr const char* path_Panel_TalentTips = "Prefabs/UI/Panel_TalentTips";
  static constexpr const char* path_Panel_Item = "Prefabs/UI/Panel_Item";
  static constexpr const char* path_Panel_Talent = "Prefabs/UI/Panel_Talent";
  static constexpr const char* path_Panel_Castle = "Prefabs/UI/Panel_Castle";
  static constexpr const char* path_Panel_Shop = "Prefabs/UI/Panel_Shop";
  static constexpr const char* path_Panel_Daily = "Prefabs/UI/Panel_Daily";
  static constexpr const char* path_Panel_AttTips = "Prefabs/UI/Panel_AttTips";

  static constexpr const char* Tag_EquipEmptyCell = "EquipEmptyCell";
  static constexpr const char* Tag_ItemCell = "ItemCell";
  static constexpr const char* Tag_EquipCell = "EquipCell";

  // Panel layer kind.
  static constexpr int type_UI = 0;
  static constexpr int type_Tips = 1;
  // Modes of the item detail panel.
  static constexpr int type_ItemCellTips = 2;
  // The detail modes run from 2 to 6, following on from the layer kinds 0 and 1, so no number is
  // shared between the two groups.
  static constexpr int type_EquipCellTips = 3;
  static constexpr int type_EquipEmptyCellTips = 4;
  static constexpr int tyep_ShopCellTips = 5;
  static constexpr int type_NormalItemCellTips = 6;
  // Panel animation kind.
  static constexpr int UIAni_ShowSidePull = 0;
  // Animation kinds count from 0 again and overlap the codes above: 1 is also type_Tips and 2 is
  // also type_ItemCellTips. A bare number therefore means nothing without knowing its group.
  static constexpr int UIAni_ShowScale = 1;
  static constexpr int UIAni_HideScale = 2;
};
