/*
 * Builds the table that ties each stored field of Save_Data to its key, type name and member. The
 * save service walks it both to write and to read: plain fields by type name, then the four maps
 * by looking up their names. MakeFields runs once, on the first call of Fields, and later calls
 * share that list.
 */
#include "save/Save_Data.h"

#include "core/Record_FieldOf.h"

// The bag and shop records are written through their own field lists once
// their owners provide them.
#include "items/Item_Data.h"
#include "rewards/Shop_Data.h"

namespace {

constexpr const char* kMapType = "Object";

// Adds a map of records only when the record type lists its fields.
template <class V>
void AddRecordMap(Record_FieldList<Save_Data>& fields, std::string_view name,
                  std::shared_ptr<std::map<int, std::shared_ptr<V>>> Save_Data::*member) {
  // For a type without a field list the branch is dropped at compile time; the service then finds
  // no entry for that map and neither writes nor reads it.
  if constexpr (Record_HasFields<V>) fields.push_back(Record_Field<Save_Data>::Of(name, member, kMapType));
}

Record_FieldList<Save_Data> MakeFields() {
  using F = Record_Field<Save_Data>;
  // The names are the keys in the save file. After a rename, old files no longer match and the
  // field keeps its default on load.
  Record_FieldList<Save_Data> fields = {
      F::Of("GemNum", &Save_Data::GemNum),
      F::Of("Gold", &Save_Data::Gold),
      F::Of("Gold_L", &Save_Data::Gold_L),
      F::Of("NowDungeon", &Save_Data::NowDungeon),
      F::Of("MaxDungeon", &Save_Data::MaxDungeon),
      F::Of("PlayerLevel", &Save_Data::PlayerLevel),
      F::Of("PlayerExp", &Save_Data::PlayerExp),
      F::Of("PlayerNowLife", &Save_Data::PlayerNowLife),
      F::Of("ShopRefreshTime", &Save_Data::ShopRefreshTime),
      F::Of("DailyTimeStamp", &Save_Data::DailyTimeStamp),
      F::Of("ResidueTalentPoint", &Save_Data::ResidueTalentPoint),
      F::Of("UsedTalentPoint", &Save_Data::UsedTalentPoint),
      F::Of("LoginTime", &Save_Data::LoginTime),
      F::Of("LogoutTime", &Save_Data::LogoutTime),
      F::Of("IsReceived", &Save_Data::IsReceived),
      F::Of("GemReceivedTime", &Save_Data::GemReceivedTime),
      F::Of("Language", &Save_Data::Language),
      F::Of("NewBieGiftIsBuy", &Save_Data::NewBieGiftIsBuy),
      F::Of("IiemUsedAttribute", &Save_Data::IiemUsedAttribute, Data_String::DataIntArray),
      F::Of("Array_DailyReceiedDay", &Save_Data::Array_DailyReceiedDay, Data_String::DataIntArray),
      F::Of("Array_PlayerStrengthen", &Save_Data::Array_PlayerStrengthen, Data_String::DataIntArray),
      F::Of("List_PlayerWeapon", &Save_Data::List_PlayerWeapon, Data_String::DataIntList),
  };
  AddRecordMap<Item_Data>(fields, "Dic_PlayerItem", &Save_Data::Dic_PlayerItem);
  AddRecordMap<Item_Data>(fields, "Dic_PlayerEquipItem", &Save_Data::Dic_PlayerEquipItem);
  // Plain ints on both sides, so no record type has to provide fields.
  fields.push_back(F::Of("Dic_PlayerTalentList", &Save_Data::Dic_PlayerTalentList, kMapType));
  AddRecordMap<Shop_Data>(fields, "Dic_NowShop", &Save_Data::Dic_NowShop);
  return fields;
}

}  // namespace

const Record_FieldList<Save_Data>& Save_Data::Fields() {
  // Must stay unchanged once built: FindField hands out pointers into it.
  static const Record_FieldList<Save_Data> fields = MakeFields();
  return fields;
}
