#pragma once
// Writes record values straight as the JSON text Record_Json::ToJson would
// dump, byte for byte, without building the JSON tree first: the save's
// big maps are written this way.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Record_Json.h"

class Record_Text {
 public:
  template <class V>
  static void Write(const V& value, std::string& out);

  // A JSON string as the store dumps it (invalid UTF-8 replaced).
  static void WriteString(std::string_view text, std::string& out) {
    bool plain = true;
    for (const char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
        plain = false;
        break;
      }
    }
    if (!plain) {
      out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
    }
    out += '"';
    out += text;
    out += '"';
  }

 private:
  template <class I>
  static void WriteInteger(I value, std::string& out) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  }

  // A JSON object's keys come out sorted and once each (the last field of a
  // name wins), so the fields are written in that order.
  template <class V>
  static const std::vector<const typename std::remove_reference_t<decltype(V::Fields())>::value_type*>&
  SortedFields() {
    using Field = typename std::remove_reference_t<decltype(V::Fields())>::value_type;
    static const std::vector<const Field*> sorted = [] {
      std::vector<const Field*> all;
      for (const auto& field : V::Fields()) all.push_back(&field);
      std::stable_sort(all.begin(), all.end(), [](const Field* a, const Field* b) { return a->name < b->name; });
      std::vector<const Field*> unique;
      for (std::size_t i = 0; i < all.size(); ++i)
        if (i + 1 == all.size() || all[i + 1]->name != all[i]->name) unique.push_back(all[i]);
      return unique;
    }();
    return sorted;
  }
};

template <class V>
void Record_Text::Write(const V& value, std::string& out) {
  if constexpr (std::is_same_v<V, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<V>) {
    WriteInteger(value, out);
  } else if constexpr (std::is_floating_point_v<V>) {
    // Rare in the save; the JSON library's own number format keeps the bytes the same.
    out += nlohmann::json(value).dump();
  } else if constexpr (std::is_same_v<V, std::string>) {
    WriteString(value, out);
  } else if constexpr (std::is_enum_v<V>) {
    WriteInteger(static_cast<std::underlying_type_t<V>>(value), out);
  } else if constexpr (record_shape::IsSharedPtr<V>::value || record_shape::IsOptional<V>::value) {
    if (!value) out += "null";
    else Write(*value, out);
  } else if constexpr (record_shape::IsVector<V>::value || record_shape::IsArray<V>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      Write(element, out);
    }
    out += ']';
  } else if constexpr (record_shape::IsMap<V>) {
    out += '[';
    bool first = true;
    for (const auto& [key, element] : value) {
      if (!first) out += ',';
      first = false;
      out += '[';
      Write(key, out);
      out += ',';
      Write(element, out);
      out += ']';
    }
    out += ']';
  } else if constexpr (Record_HasFields<V>) {
    out += '{';
    bool first = true;
    for (const auto* field : SortedFields<V>()) {
      if (!first) out += ',';
      first = false;
      WriteString(field->name, out);
      out += ':';
      field->WriteText(value, out);
    }
    out += '}';
  } else {
    static_assert(!sizeof(V*), "a record stored in the save needs a static Fields() list");
  }
}
