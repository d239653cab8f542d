#pragma once
// The save's values as JSON text, both ways, without a JSON tree between:
// Write gives the very bytes Record_Json::ToJson's value dumps to, and Read
// takes text back into the value in one pass, with the partial-fit rules
// below.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Record_Json.h"
#include "platform/JsonReader.h"

class Record_Text {
 public:
  template <class V>
  static void Write(const V& value, std::string& out);

  // Reads the reader's next value into `out` (always the whole value); false
  // when something did not fit (wrong kind, out of range). A scalar, list or
  // array that does not fit leaves `out` as it was; a map keeps the entries
  // that fit and a record the fields that fit, so one bad entry of a saved bag
  // does not lose the rest. A record's fields missing from the text keep their
  // values, so records saved before a field was added still load; a field
  // given twice takes the last.
  template <class V>
  static bool Read(platform::JsonReader& reader, V& out);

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

  using NameIndex = std::vector<std::pair<std::string_view, std::size_t>>;

  // A record's fields by name, for reading; fields that share a name stay in
  // list order.
  template <class V>
  static const NameIndex& FieldsByName() {
    static const NameIndex byName = [] {
      NameIndex all;
      const auto& fields = V::Fields();
      for (std::size_t i = 0; i < fields.size(); ++i) all.emplace_back(fields[i].name, i);
      return SortedByName(std::move(all));
    }();
    return byName;
  }

  // A JSON object's keys come out sorted and once each (the last field of a
  // name wins), so the fields are written in that order.
  template <class V>
  static const std::vector<std::size_t>& SortedFields() {
    static const std::vector<std::size_t> sorted = LastOfEachName(FieldsByName<V>());
    return sorted;
  }

  // The sorting shared by every record type, so that it is not made again for each.
  static NameIndex SortedByName(NameIndex all) {
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
  }
  static std::vector<std::size_t> LastOfEachName(const NameIndex& byName) {
    std::vector<std::size_t> last;
    for (std::size_t i = 0; i < byName.size(); ++i)
      if (i + 1 == byName.size() || byName[i + 1].first != byName[i].first) last.push_back(byName[i].second);
    return last;
  }

  // One flag per field of a record, without an allocation for the usual few.
  class FieldFlags {
   public:
    explicit FieldFlags(std::size_t count) {
      if (count > 64) more_.assign(count, false);
    }
    bool Get(std::size_t i) const { return more_.empty() ? (bits_ >> i) & 1u : static_cast<bool>(more_[i]); }
    void Put(std::size_t i, bool on) {
      if (!more_.empty()) more_[i] = on;
      else if (on) bits_ |= std::uint64_t{1} << i;
      else bits_ &= ~(std::uint64_t{1} << i);
    }
    bool Any() const {
      if (more_.empty()) return bits_ != 0;
      return std::find(more_.begin(), more_.end(), true) != more_.end();
    }

   private:
    std::uint64_t bits_ = 0;
    std::vector<bool> more_;
  };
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
    const auto& fields = V::Fields();
    for (const std::size_t i : SortedFields<V>()) {
      if (!first) out += ',';
      first = false;
      WriteString(fields[i].name, out);
      out += ':';
      fields[i].WriteText(value, out);
    }
    out += '}';
  } else {
    static_assert(!sizeof(V*), "a record stored in the save needs a static Fields() list");
  }
}

template <class V>
bool Record_Text::Read(platform::JsonReader& reader, V& out) {
  using Kind = platform::JsonReader::Kind;
  using Number = platform::JsonReader::Number;
  const Kind kind = reader.Peek();
  auto mismatch = [&reader] {
    reader.Skip();
    return false;
  };
  if constexpr (std::is_same_v<V, bool>) {
    if (kind != Kind::Bool) return mismatch();
    bool value = false;
    if (!reader.ReadBool(value)) return false;
    out = value;
    return true;
  } else if constexpr (std::is_integral_v<V>) {
    if (kind != Kind::Number) return mismatch();
    Number number;
    if (!reader.ReadNumber(number)) return false;
    if (number.type == Number::Type::Unsigned) {
      if (number.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) return false;
      out = static_cast<V>(number.unsignedValue);
      return true;
    }
    if (number.type != Number::Type::Integer) return false;
    const std::int64_t v = number.integerValue;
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
    if (kind != Kind::Number) return mismatch();
    Number number;
    if (!reader.ReadNumber(number)) return false;
    out = static_cast<V>(number.AsDouble());
    return true;
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (kind != Kind::String) return mismatch();
    return reader.ReadString(out);
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> raw{};
    if (!Read(reader, raw)) return false;
    out = static_cast<V>(raw);
    return true;
  } else if constexpr (record_shape::IsSharedPtr<V>::value) {
    if (kind == Kind::Null) {
      if (!reader.ReadNull()) return false;
      out.reset();
      return true;
    }
    using E = typename V::element_type;
    auto made = std::make_shared<E>();
    const bool fits = Read(reader, *made);
    // Maps and records of the right shape are kept with what fitted.
    bool keep = fits;
    if constexpr (record_shape::IsMap<E>) keep = keep || kind == Kind::Array;
    else if constexpr (Record_HasFields<E>) keep = keep || kind == Kind::Object;
    if (!keep || reader.Failed()) return false;
    out = std::move(made);
    return fits;
  } else if constexpr (record_shape::IsOptional<V>::value) {
    if (kind == Kind::Null) {
      if (!reader.ReadNull()) return false;
      out.reset();
      return true;
    }
    typename V::value_type made{};
    if (!Read(reader, made)) return false;
    out = std::move(made);
    return true;
  } else if constexpr (record_shape::IsVector<V>::value) {
    if (kind != Kind::Array) return mismatch();
    reader.BeginArray();
    V made;
    bool fits = true;
    bool first = true;
    while (reader.NextElement(first)) {
      if (!fits) {
        reader.Skip();
        continue;
      }
      typename V::value_type item{};
      if (!Read(reader, item)) {
        fits = false;
        continue;
      }
      made.push_back(std::move(item));
    }
    if (!fits || reader.Failed()) return false;
    out = std::move(made);
    return true;
  } else if constexpr (record_shape::IsArray<V>::value) {
    if (kind != Kind::Array) return mismatch();
    reader.BeginArray();
    V made{};
    bool fits = true;
    bool first = true;
    std::size_t i = 0;
    for (; reader.NextElement(first); ++i) {
      if (!fits || i >= made.size()) {
        fits = false;
        reader.Skip();
        continue;
      }
      if (!Read(reader, made[i])) fits = false;
    }
    if (!fits || reader.Failed()) return false;
    out = made;
    return true;
  } else if constexpr (record_shape::IsMap<V>) {
    if (kind != Kind::Array) return mismatch();
    reader.BeginArray();
    V made;
    bool fits = true;
    bool first = true;
    while (reader.NextElement(first)) {
      // Each entry is a [key, value] pair.
      if (reader.Peek() != Kind::Array) {
        reader.Skip();
        fits = false;
        continue;
      }
      reader.BeginArray();
      typename V::key_type key{};
      typename V::mapped_type element{};
      bool keyFits = false;
      bool elementFits = false;
      std::size_t count = 0;
      bool inner = true;
      for (; reader.NextElement(inner); ++count) {
        if (count == 0) keyFits = Read(reader, key);
        else if (count == 1 && keyFits) elementFits = Read(reader, element);
        else reader.Skip();
      }
      if (count != 2 || !keyFits) {
        fits = false;
        continue;
      }
      // An entry whose value fits only in part is kept with what fitted.
      if (!elementFits) {
        fits = false;
        if constexpr (record_shape::IsSharedPtr<typename V::mapped_type>::value) {
          if (!element) continue;
        } else {
          continue;
        }
      }
      made.insert_or_assign(std::move(key), std::move(element));
    }
    if (reader.Failed()) return false;
    out = std::move(made);
    return fits;
  } else if constexpr (Record_HasFields<V>) {
    if (kind != Kind::Object) return mismatch();
    reader.BeginObject();
    const auto& fields = V::Fields();
    const auto& byName = FieldsByName<V>();
    // A key given again starts from the field's value before the first one.
    const V before = out;
    FieldFlags seen(fields.size());
    FieldFlags bad(fields.size());
    bool first = true;
    std::string_view key;
    // Files hold the keys in name order, so the next key is usually the next name.
    auto next = byName.begin();
    while (reader.NextMember(first, key)) {
      auto it = next;
      if (it == byName.end() || it->first != key)
        it = std::lower_bound(byName.begin(), byName.end(), key,
                              [](const auto& entry, std::string_view name) { return entry.first < name; });
      if (it == byName.end() || it->first != key) {
        reader.Skip();
        continue;
      }
      // Fields that share a name each read the same value.
      const std::size_t start = reader.Position();
      for (auto same = it; same != byName.end() && same->first == it->first; ++same) {
        const std::size_t i = same->second;
        if (same != it) reader.SetPosition(start);
        if (seen.Get(i)) fields[i].Assign(out, before);
        seen.Put(i, true);
        bad.Put(i, !fields[i].ReadText(out, reader));
        next = same + 1;
      }
    }
    return !reader.Failed() && !bad.Any();
  } else {
    static_assert(!sizeof(V*), "a record stored in the save needs a static Fields() list");
  }
}
