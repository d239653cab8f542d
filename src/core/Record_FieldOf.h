#pragma once
// How a field of a record is read and written: included by the source that
// lists a record's Fields(), so that headers naming records stay free of the
// JSON library.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Record_Field.h"
#include "core/Record_Json.h"
#include "core/Record_Text.h"

template <class T>
template <class M>
Record_Field<T> Record_Field<T>::Of(std::string_view fieldName, M T::*member) {
  return Of(fieldName, member, DefaultTypeName<M>());
}

template <class T>
template <class M>
Record_Field<T> Record_Field<T>::Of(std::string_view fieldName, M T::*member, std::string_view type) {
  Record_Field field;
  field.name = fieldName;
  field.typeName = type;
  if constexpr (std::is_same_v<M, int> || std::is_same_v<M, std::int64_t> || std::is_same_v<M, float> ||
                std::is_same_v<M, std::string>)
    field.scalar = member;
  field.ToJson = [member](const T& record) { return Record_Json::ToJson(record.*member); };
  field.WriteText = [member](const T& record, std::string& out) { Record_Text::Write(record.*member, out); };
  field.ReadText = [member](T& record, platform::JsonReader& reader) {
    return Record_Text::Read(reader, record.*member);
  };
  field.Assign = [member](T& record, const T& from) { record.*member = from.*member; };
  return field;
}
