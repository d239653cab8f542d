#pragma once
// The one persisted record: all progress of the player. Managers change its
// fields directly and then request a save; each field is stored under its own
// name. Lists and maps are shared with the managers that own them (the very
// same objects) and are null until their manager creates them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Record_Field.h"

struct Item_Data;
struct Shop_Data;

using Save_ItemMap = std::map<int, std::shared_ptr<Item_Data>>;
using Save_ShopMap = std::map<int, std::shared_ptr<Shop_Data>>;
using Save_TalentMap = std::map<int, int>;

struct Save_Data {
  int GemNum = 100;
  // Gold of the earlier 32-bit format; read only by the gold migration.
  int Gold = 100000;
  std::int64_t Gold_L = 100000;
  int NowDungeon = 9000000;
  int MaxDungeon = 9000000;
  int PlayerLevel = 1;
  int PlayerExp = 0;
  int PlayerNowLife = 0;
  int ShopRefreshTime = 0;
  int DailyTimeStamp = 0;
  int ResidueTalentPoint = 0;
  int UsedTalentPoint = 0;
  int LoginTime = 0;
  int LogoutTime = 0;
  int IsReceived = 0;
  int GemReceivedTime = 0;
  std::string Language = "en";
  int NewBieGiftIsBuy = 0;
  std::shared_ptr<std::vector<int>> IiemUsedAttribute;
  std::shared_ptr<std::vector<int>> Array_DailyReceiedDay;
  std::shared_ptr<std::vector<int>> Array_PlayerStrengthen;
  std::shared_ptr<std::vector<int>> List_PlayerWeapon;
  std::shared_ptr<Save_ItemMap> Dic_PlayerItem;
  std::shared_ptr<Save_ItemMap> Dic_PlayerEquipItem;
  std::shared_ptr<Save_TalentMap> Dic_PlayerTalentList;
  std::shared_ptr<Save_ShopMap> Dic_NowShop;

  // Every field in declaration order. The four maps carry a type name that
  // the field loop skips; the save service stores them under fixed keys.
  static const Record_FieldList<Save_Data>& Fields();
};
