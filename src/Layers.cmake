# The layers of src/, bottom first: each folder names the folders it may
# include, all of them declared above it here. cmake/Layers.cmake enforces it.

game_layer(platform)
game_layer(core USES platform)
game_layer(save USES platform core)
game_layer(ui USES platform core save)
game_layer(skills USES platform core)
game_layer(player USES platform core save skills)
game_layer(talents USES platform core save ui skills)
game_layer(items USES platform core save ui player talents)
game_layer(battle USES platform core save ui skills player items)
game_layer(rewards USES platform core save ui player talents items battle)
# The composition root: builds and wires everything below. Only the entry
# points (web page, simulator, soak, tests) stand above it.
game_layer(app USES platform core save ui skills player talents items battle rewards)

# Includes that run back up a layer. Most are the game's own calls between
# subsystems: one manager reaching another through the root, whose declaration
# sits in core while its construction sits in app. Each is allowed for this one
# file and header only.

game_layer_back_arrow(FROM core/sRoot_LanguageConfig.cpp TO save/sRoot_SaveManager.h
  BECAUSE "a text is looked up under the save record's language")

game_layer_back_arrow(FROM save/Save_Data.cpp TO items/Item_Data.h
  BECAUSE "the record holds the bag and the slots themselves")
game_layer_back_arrow(FROM save/Save_Data.cpp TO rewards/Shop_Data.h
  BECAUSE "the record holds the shop's offers themselves")
game_layer_back_arrow(FROM save/sRoot_SaveManager.cpp TO rewards/TimeController.h
  BECAUSE "the quit handler moves the logout stamp")
game_layer_back_arrow(FROM save/sRoot_SaveManager.cpp TO ui/Tool.h
  BECAUSE "the load is timed with the shared stopwatch")

game_layer_back_arrow(FROM ui/UI_Manager.cpp TO battle/cPanel_Battle.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO items/cPanel_AttTips.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO items/cPanel_Item.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO items/cPanel_ItemTips.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO items/cPanel_UpgradeTips.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO rewards/cPanel_Daily.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO rewards/cPanel_Recharge.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO rewards/cPanel_Shop.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO talents/cPanel_Talent.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/UI_Manager.cpp TO talents/cPanel_TalentTips.h
  BECAUSE "the panel manager builds every panel by its name")
game_layer_back_arrow(FROM ui/cPanel_Castle.cpp TO rewards/sIdle_Logic.h
  BECAUSE "the castle screen shows the idle gold")
game_layer_back_arrow(FROM ui/cPanel_Castle.cpp TO rewards/sCastle_Logic.h
  BECAUSE "the castle screen says what is worth doing next, from every subsystem's state")
game_layer_back_arrow(FROM ui/sRed_Logic.cpp TO rewards/Daily_Manager.h
  BECAUSE "the daily mark shows while a claim is open")
game_layer_back_arrow(FROM ui/cPanel_Login.cpp TO rewards/Idle_Manager.h
  BECAUSE "leaving the login screen grants the offline award")
game_layer_back_arrow(FROM ui/cPanel_Tips.cpp TO items/Item_Data.h
  BECAUSE "the award panel lists the items won")

game_layer_back_arrow(FROM skills/BuffEffect_Damage.cpp TO battle/Battle_Manager.h
  BECAUSE "a damage effect hits through the battle manager")
game_layer_back_arrow(FROM skills/BuffEffect_TimeDamage.cpp TO battle/Battle_Manager.h
  BECAUSE "a damage effect hits through the battle manager")
game_layer_back_arrow(FROM skills/Buff_Manager.cpp TO battle/Monster_Manager.h
  BECAUSE "buffs land on the live monsters")
game_layer_back_arrow(FROM skills/Buff_Manager.cpp TO player/Player_Manager.h
  BECAUSE "buffs land on the hero")
game_layer_back_arrow(FROM skills/Skill_Manager.cpp TO battle/Monster_Data.h
  BECAUSE "a cooldown runs at the caster's attack speed")
game_layer_back_arrow(FROM skills/Skill_Manager.cpp TO player/Attribute_Manager.h
  BECAUSE "a cooldown runs at the caster's attack speed")
game_layer_back_arrow(FROM skills/Skill_Selector.h TO battle/Monster_Data.h
  BECAUSE "targets are picked among the monsters")
game_layer_back_arrow(FROM skills/Skill_Selector.h TO player/Player_Data.h
  BECAUSE "targets are picked among the hero's side")

game_layer_back_arrow(FROM player/Attribute_Manager.cpp TO items/Item_Attribute.h
  BECAUSE "the hero's totals add the equipment's attributes")
game_layer_back_arrow(FROM player/Attribute_Manager.cpp TO items/Item_Manager.h
  BECAUSE "the hero's totals add the equipment's attributes")
game_layer_back_arrow(FROM player/Attribute_Manager.cpp TO talents/Talent_GameBuff.h
  BECAUSE "the hero's totals add the talents' game buffs")
game_layer_back_arrow(FROM player/Attribute_Manager.cpp TO talents/Talent_Manager.h
  BECAUSE "the hero's totals add the talents' game buffs")
game_layer_back_arrow(FROM player/Player_LevelManager.cpp TO rewards/cAnalytics_Event.h
  BECAUSE "a level-up is sent to analytics")
game_layer_back_arrow(FROM player/Player_LevelManager.cpp TO talents/Talent_Manager.h
  BECAUSE "a level-up grants talent points")

game_layer_back_arrow(FROM talents/Talent_Manager.cpp TO items/Item_Manager.h
  BECAUSE "a talent level costs bag items")
game_layer_back_arrow(FROM talents/sTalent_Logic.cpp TO items/Item_Manager.h
  BECAUSE "the talent screen shows the bag items a level costs")
game_layer_back_arrow(FROM talents/sTalent_Logic.cpp TO items/sItem_Logic.h
  BECAUSE "the talent screen draws those items with the inventory's cells")
game_layer_back_arrow(FROM talents/Talent_Price.cpp TO items/Item_Manager.h
  BECAUSE "a talent level's price counts the bag items it costs")
game_layer_back_arrow(FROM talents/cPanel_TalentTips.cpp TO items/Item_Manager.h
  BECAUSE "a tapped cost names its material")
game_layer_back_arrow(FROM talents/cPanel_TalentTips.cpp TO items/Item_Source.h
  BECAUSE "a tapped cost says where its material comes from")

game_layer_back_arrow(FROM items/cPanel_ItemTips.cpp TO rewards/Shop_Data.h
  BECAUSE "the item panel shows and buys a shop offer")
game_layer_back_arrow(FROM items/cPanel_ItemTips.cpp TO rewards/sShop_Logic.h
  BECAUSE "the item panel shows and buys a shop offer")

game_layer_back_arrow(FROM battle/sAutoFight_Logic.cpp TO rewards/Idle_Manager.h
  BECAUSE "auto-fight pauses while the page is hidden, which the idle manager is told")

# A save's values are checked against what the tables and the rules can produce.
game_layer_back_arrow(FROM save/Save_Check.cpp TO items/Item_BaseData.h
  BECAUSE "a bag piece must match its item row")
game_layer_back_arrow(FROM save/Save_Check.cpp TO items/Item_Data.h
  BECAUSE "a bag piece must match its item row")
game_layer_back_arrow(FROM save/Save_Check.cpp TO items/Item_RndAttData.h
  BECAUSE "a piece's affixes must be ones the affix rows can roll")
game_layer_back_arrow(FROM save/Save_Check.cpp TO player/Attribute_BaseData.h
  BECAUSE "a scored piece's attributes must equal its attribute row")
game_layer_back_arrow(FROM save/Save_Check.cpp TO player/Player_LevelManager.h
  BECAUSE "the hero's level must be one the level table has")
game_layer_back_arrow(FROM save/Save_Check.cpp TO rewards/Shop_BaseData.h
  BECAUSE "a shop offer must match its shop row")
game_layer_back_arrow(FROM save/Save_Check.cpp TO rewards/Shop_Data.h
  BECAUSE "a shop offer must match its shop row")
