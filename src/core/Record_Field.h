#pragma once
// A record's public fields by name and type name. C++ cannot list a class's
// fields, so each record type declares its list once (a static Fields()) and
// both the table loader and the save service walk it.
//
//   struct Level_BaseData {
//     int id = 0;
//     int exp = 0;
//     static const Record_FieldList<Level_BaseData>& Fields();
//   };
//   // in the .cpp, after #include "core/Record_FieldOf.h":
//   const Record_FieldList<Level_BaseData>& Level_BaseData::Fields() {
//     static const Record_FieldList<Level_BaseData> fields = {
//         Record_Field<Level_BaseData>::Of("id", &Level_BaseData::id),
//         Record_Field<Level_BaseData>::Of("exp", &Level_BaseData::exp)};
//     return fields;
//   }
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Data_String.h"

namespace platform {
class JsonReader;
}

template <class T>
struct Record_Field {
  std::string_view name;
  // Data_String::DataInt, DataStr, DataFloat, DataLong, DataIntArray, DataIntList,
  // or any other text for fields the loaders leave alone (records, maps).
  std::string_view typeName;
  // Direct access for the scalar kinds; monostate for the others.
  std::variant<std::monostate, int T::*, std::int64_t T::*, float T::*, std::string T::*> scalar;
  // The whole value as a JSON tree (the other save mode keeps its slots so);
  // defined in core/Record_Json.h, which brings the JSON library.
  nlohmann::json ToJson(const T& record) const;
  // The same text ToJson's value dumps to, appended without the tree.
  void WriteText(const T& record, std::string& out) const { writeText_(*this, record, out); }
  // The value read from text (see Record_Text::Read); false when it did not fit.
  bool ReadText(T& record, platform::JsonReader& reader) const { return readText_(*this, record, reader); }
  // Sets this field of a record to its value in another.
  void Assign(T& record, const T& from) const { assign_(*this, record, from); }

  // A field whose type name follows from its C++ type (int, std::int64_t, float,
  // std::string, std::shared_ptr<std::vector<int>> as an int array); records,
  // maps and other kinds get the type name "Object".
  template <class M>
  static Record_Field Of(std::string_view fieldName, M T::*member);

  // The same with an explicit type name (a list of int: Data_String::DataIntList).
  template <class M>
  static Record_Field Of(std::string_view fieldName, M T::*member, std::string_view type);

 private:
  template <class M>
  static constexpr std::string_view DefaultTypeName() {
    if constexpr (std::is_same_v<M, int>) return Data_String::DataInt;
    else if constexpr (std::is_same_v<M, std::int64_t>) return Data_String::DataLong;
    else if constexpr (std::is_same_v<M, float>) return Data_String::DataFloat;
    else if constexpr (std::is_same_v<M, std::string>) return Data_String::DataStr;
    else if constexpr (std::is_same_v<M, std::shared_ptr<std::vector<int>>>) return Data_String::DataIntArray;
    else return "Object";
  }

  // The member, whatever its type: a pointer to member converts to another
  // member type and back unchanged. The functions below are made once per
  // member type (not once per field) and take it back as its own type.
  using AnyMember = char T::*;
  AnyMember member_ = nullptr;
  template <class M>
  M T::*MemberAs() const {
    return reinterpret_cast<M T::*>(member_);
  }
  nlohmann::json (*toJson_)(const Record_Field&, const T&) = nullptr;
  void (*writeText_)(const Record_Field&, const T&, std::string&) = nullptr;
  bool (*readText_)(const Record_Field&, T&, platform::JsonReader&) = nullptr;
  void (*assign_)(const Record_Field&, T&, const T&) = nullptr;
};

template <class T>
using Record_FieldList = std::vector<Record_Field<T>>;
