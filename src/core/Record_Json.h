#pragma once
// Turns record values into the JSON the save store keeps, and back: scalars,
// shared pointers (null stays null), vectors, fixed arrays, maps (as [key,
// value] pairs so the map's own order survives) and records with a field list.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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
  // Fills `out` from `value`; false when something did not fit (wrong kind, out
  // of range). A scalar, list or array that does not fit leaves `out` as it
  // was; a map keeps the entries that fit and a record the fields that fit, so
  // one bad entry of a saved bag does not lose the rest.
  template <class V>
  static bool FromJson(const nlohmann::json& value, V& out);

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

template <class V>
bool Record_Json::FromJson(const nlohmann::json& value, V& out) {
  if constexpr (std::is_same_v<V, bool>) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<V>) {
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) return false;
      out = static_cast<V>(v);
      return true;
    }
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    if constexpr (std::is_signed_v<V>) {
      if (v < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<V>::max()))
        return false;
    } else {
      if (v < 0) return false;
    }
    out = static_cast<V>(v);
    return true;
  } else if constexpr (std::is_floating_point_v<V>) {
    if (!value.is_number()) return false;
    out = static_cast<V>(value.get<double>());
    return true;
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> raw{};
    if (!FromJson(value, raw)) return false;
    out = static_cast<V>(raw);
    return true;
  } else if constexpr (record_shape::IsSharedPtr<V>::value) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    using E = typename V::element_type;
    auto made = std::make_shared<E>();
    const bool fits = FromJson(value, *made);
    // Maps and records of the right shape are kept with what fitted.
    bool keep = fits;
    if constexpr (record_shape::IsMap<E>) keep = keep || value.is_array();
    else if constexpr (Record_HasFields<E>) keep = keep || value.is_object();
    if (!keep) return false;
    out = std::move(made);
    return fits;
  } else if constexpr (record_shape::IsOptional<V>::value) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    typename V::value_type made{};
    if (!FromJson(value, made)) return false;
    out = std::move(made);
    return true;
  } else if constexpr (record_shape::IsVector<V>::value) {
    if (!value.is_array()) return false;
    V made;
    made.reserve(value.size());
    for (const auto& element : value) {
      typename V::value_type item{};
      if (!FromJson(element, item)) return false;
      made.push_back(std::move(item));
    }
    out = std::move(made);
    return true;
  } else if constexpr (record_shape::IsArray<V>::value) {
    if (!value.is_array() || value.size() > out.size()) return false;
    V made{};
    for (std::size_t i = 0; i < value.size(); ++i)
      if (!FromJson(value[i], made[i])) return false;
    out = made;
    return true;
  } else if constexpr (record_shape::IsMap<V>) {
    if (!value.is_array()) return false;
    V made;
    bool fits = true;
    for (const auto& pair : value) {
      typename V::key_type key{};
      typename V::mapped_type element{};
      if (!pair.is_array() || pair.size() != 2 || !FromJson(pair[0], key)) {
        fits = false;
        continue;
      }
      // An entry whose value fits only in part is kept with what fitted.
      if (!FromJson(pair[1], element)) {
        fits = false;
        if constexpr (record_shape::IsSharedPtr<typename V::mapped_type>::value) {
          if (!element) continue;
        } else {
          continue;
        }
      }
      made.insert_or_assign(std::move(key), std::move(element));
    }
    out = std::move(made);
    return fits;
  } else if constexpr (Record_HasFields<V>) {
    if (!value.is_object()) return false;
    // Fields missing from the value keep their defaults, so records saved
    // before a field was added still load.
    bool fits = true;
    for (const auto& field : V::Fields()) {
      const auto it = value.find(std::string(field.name));
      if (it != value.end() && !field.FromJson(out, *it)) fits = false;
    }
    return fits;
  } else {
    static_assert(!sizeof(V*), "a record stored in the save needs a static Fields() list");
  }
}
