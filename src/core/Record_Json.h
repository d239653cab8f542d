#pragma once
// Turns record values into the JSON the save store keeps: scalars, shared
// pointers (null stays null), vectors, fixed arrays, maps (as [key, value]
// pairs so the map's own order survives) and records with a field list. The
// text form (Record_Text) writes the same bytes and reads them back.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Record_Field.h"

template <class T>
concept Record_HasFields = requires { T::Fields(); };

// The shapes of field a record can hold, shared by its JSON and text forms.
namespace record_shape {
template <class V> struct IsSharedPtr : std::false_type {};
template <class V> struct IsSharedPtr<std::shared_ptr<V>> : std::true_type {};
template <class V> struct IsOptional : std::false_type {};
template <class V> struct IsOptional<std::optional<V>> : std::true_type {};
template <class V> struct IsVector : std::false_type {};
template <class V, class A> struct IsVector<std::vector<V, A>> : std::true_type {};
template <class V> struct IsArray : std::false_type {};
template <class V, std::size_t N> struct IsArray<std::array<V, N>> : std::true_type {};
template <class V>
inline constexpr bool IsMap = requires {
  typename V::key_type;
  typename V::mapped_type;
};
}  // namespace record_shape

class Record_Json {
 public:
  template <class V>
  static nlohmann::json ToJson(const V& value);
};

template <class V>
nlohmann::json Record_Json::ToJson(const V& value) {
  if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_floating_point_v<V> ||
                std::is_same_v<V, std::string>) {
    return nlohmann::json(value);
  } else if constexpr (std::is_enum_v<V>) {
    return nlohmann::json(static_cast<std::underlying_type_t<V>>(value));
  } else if constexpr (record_shape::IsSharedPtr<V>::value || record_shape::IsOptional<V>::value) {
    if (!value) return nlohmann::json(nullptr);
    return ToJson(*value);
  } else if constexpr (record_shape::IsVector<V>::value || record_shape::IsArray<V>::value) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else if constexpr (record_shape::IsMap<V>) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& [key, element] : value) pairs.push_back(nlohmann::json::array({ToJson(key), ToJson(element)}));
    return pairs;
  } else if constexpr (Record_HasFields<V>) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& field : V::Fields()) object[std::string(field.name)] = field.ToJson(value);
    return object;
  } else {
    static_assert(!sizeof(V*), "a record stored in the save needs a static Fields() list");
  }
}

template <class T>
nlohmann::json Record_Field<T>::ToJson(const T& record) const {
  return toJson_(*this, record);
}
