#pragma once
// The record loader: fills a record's fields from the table row of an id by
// column name and keeps it in the caller's cache, so each row is converted
// once per run.
#include <memory>
#include <string>
#include <string_view>

#include "core/Record_Field.h"
#include "core/sRoot_ConfigManger.h"

class Data_GetValue {
 public:
  // `dataList` is the caller's cache (a map from id to std::shared_ptr<T>); when
  // it already holds `dataId` it is returned at once and `dataClass` is left
  // untouched, so callers read the record from the cache. Otherwise every field
  // of T::Fields() is read from column `name` of row `dataId` of `dataTable`
  // ("false" keeps the field's value), and `dataList[dataId] = dataClass`.
  template <class Map>
  static Map& GetTableData_To_Class(int dataId, std::string_view dataTable, Map& dataList,
                                    typename Map::mapped_type dataClass);

  // A cell as an int: optional sign and surrounding white space. A cell that is
  // not an integer logs an error naming table, id and column and gives 0.
  static int ParseInt(std::string_view text, std::string_view table, int id, std::string_view column);
  // A cell as a float; the same rule.
  static float ParseFloat(std::string_view text, std::string_view table, int id, std::string_view column);
  // The strict System.Int32 rule without logging; false when `text` is not an int.
  static bool TryParseInt32(std::string_view text, int& out);
};

template <class Map>
Map& Data_GetValue::GetTableData_To_Class(int dataId, std::string_view dataTable, Map& dataList,
                                          typename Map::mapped_type dataClass) {
  using T = typename Map::mapped_type::element_type;
  if (dataList.find(dataId) != dataList.end()) return dataList;
  sRoot_ConfigManger* config = sRoot_ConfigManger::instance;
  if (dataClass && config) {
    T& record = *dataClass;
    for (const Record_Field<T>& field : T::Fields()) {
      const std::string text = config->GetDataByIDAndName(dataTable, dataId, field.name);
      if (text == "false") continue;
      if (field.typeName == Data_String::DataInt) {
        if (auto member = std::get_if<int T::*>(&field.scalar))
          record.*(*member) = ParseInt(text, dataTable, dataId, field.name);
      } else if (field.typeName == Data_String::DataStr) {
        if (auto member = std::get_if<std::string T::*>(&field.scalar)) record.*(*member) = text;
      } else if (field.typeName == Data_String::DataFloat) {
        if (auto member = std::get_if<float T::*>(&field.scalar))
          record.*(*member) = ParseFloat(text, dataTable, dataId, field.name);
      }
    }
  }
  dataList[dataId] = std::move(dataClass);
  return dataList;
}
