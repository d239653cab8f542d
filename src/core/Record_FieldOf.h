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
  field.member_ = reinterpret_cast<AnyMember>(member);
  field.toJson_ = [](const Record_Field& self, const T& record) {
    return Record_Json::ToJson(record.*self.template MemberAs<M>());
  };
  field.writeText_ = [](const Record_Field& self, const T& record, std::string& out) {
    Record_Text::Write(record.*self.template MemberAs<M>(), out);
  };
  field.readText_ = [](const Record_Field& self, T& record, platform::JsonReader& reader) {
    return Record_Text::Read(reader, record.*self.template MemberAs<M>());
  };
  field.assign_ = [](const Record_Field& self, T& record, const T& from) {
    const auto own = self.template MemberAs<M>();
    record.*own = from.*own;
  };
  return field;
}
