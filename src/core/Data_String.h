#pragma once
// The game's fixed rules and limits: table names, reward codes, kind codes and
// the three small lookup arrays. Tables, saves and templates are built against
// these values, so they never change at run time.
#include <array>
#include <string_view>

#include "platform/Color.h"

struct Data_String {
  static constexpr int weight = 1000;
  static constexpr int dailyMaxDay = 7;
  static constexpr int ShopRefreshGem = 30;
  static constexpr int ShopSellNum = 9;
  static constexpr int MaxLevel = 999;
  static constexpr int StrengthenMaxLevel = 300;
  static constexpr int InitSerialid = 0;
  static constexpr int PlayerMaxID = 10;
  static constexpr int ItemStartId = 100000;
  static constexpr int SkillMaxbuffid = 6;
  static constexpr int EquipListMaxPos = 8;
  static constexpr int ResetTalentPointGem = 200;
  static constexpr int AddPointToLevel = 3;
  static constexpr int MaxPercent = 100000;
  static constexpr int MaxValue = 100000000;
  static constexpr int BuffTimeMax = -1;
  static constexpr float Cd_TimeTick = 100.0f;
  static constexpr float Buff_TimeTick = 1000.0f;
  static constexpr float Dungeon_TimeTick = 500.0f;

  // Field-type texts of the record field tables (table loader and save service).
  static constexpr const char* DataInt = "System.Int32";
  static constexpr const char* DataStr = "System.String";
  static constexpr const char* DataFloat = "System.Single";
  // The save service also stores these kinds.
  static constexpr const char* DataLong = "System.Int64";
  static constexpr const char* DataIntArray = "System.Int32[]";
  static constexpr const char* DataIntList = "System.Collections.Generic.List`1[System.Int32]";

  // Table names (resource folder "Config/csv").
  static constexpr const char* monster_type = "monster_type";
  static constexpr const char* player_type = "player_type";
  static constexpr const char* attribute_type = "attribute_type";
  static constexpr const char* player_level = "player_level";
  static constexpr const char* item_type = "item_type";
  static constexpr const char* buff_type = "buff_type";
  static constexpr const char* skill_type = "skill_type";
  static constexpr const char* dungeon_type = "dungeon_type";
  static constexpr const char* item_strengthen = "item_strengthen";
  static constexpr const char* shop_type = "shop_type";
  static constexpr const char* daily_type = "daily_type";
  static constexpr const char* talent_type = "talent_type";
  static constexpr const char* item_RndAttribute = "item_RndAttribute";
  static constexpr const char* drop_type = "drop_type";

  // Item kinds.
  static constexpr int type_item = 0;
  static constexpr int type_equip = 1;
  // Reward codes; ids of ItemStartId and above are items.
  static constexpr int type_Gold = 1;
  static constexpr int type_Gem = 2;
  static constexpr int type_Point = 3;
  static constexpr int type_TalentPoint = 4;
  static constexpr int type_Exp = 5;
  static constexpr int type_rnddrop = 99;
  // Skill kinds.
  static constexpr int type_battleskill = 0;
  static constexpr int type_gameskill = 1;
  static constexpr int type_Hitskill = 100;
  // Affix value kinds.
  static constexpr int type_rndValue = 0;
  static constexpr int type_rndPercent = 1;
  static constexpr int type_rndBuff = 99;
  // Affix targets.
  static constexpr int type_rndAtt_BaseItem = 1;
  static constexpr int type_rndAtt_BasePlayer = 2;
  static constexpr int type_rndAtt_All = 3;
  // Drop table kinds.
  static constexpr int type_dropItem = 0;
  static constexpr int type_dropAttritube = 1;
  static constexpr int type_gift = 2;
  // Toast kinds (index of the toast template's style child).
  static constexpr int TipType_Default = 0;
  static constexpr int TipType_Error = 1;
  static constexpr int TipType_Gold = 2;
  static constexpr int TipType_Exp = 3;

  // Power and score weight of each attribute, indexed by `attribute`.
  static constexpr std::array<int, 9> attScore = {1, 3, 1, 1, 2, 2, 1, 3, 1};
  // Quality colours, indexed by item quality 0..5.
  static constexpr std::array<platform::Color, 6> ItemColor = {{
      {1.0f, 1.0f, 1.0f, 1.0f},
      {0.0f, 1.0f, 0.0f, 1.0f},
      {47.0f / 255.0f, 192.0f / 255.0f, 1.0f, 1.0f},
      {0.8f, 0.0f, 242.0f / 255.0f, 1.0f},
      {1.0f, 165.0f / 255.0f, 0.0f, 1.0f},
      {1.0f, 0.0f, 0.0f, 1.0f},
  }};
  // Day labels of the daily track, index 0 = Monday.
  static constexpr std::array<const char*, 7> Week = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
};
