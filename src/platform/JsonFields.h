#pragma once
// Reads optional, typed fields from template JSON without exceptions: a
// missing key keeps the current value; a key of the wrong type keeps it too
// and returns false so the caller can report it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace platform {

class JsonFields {
 public:
  static bool Read(const nlohmann::json& j, std::string_view key, bool& out);
  static bool Read(const nlohmann::json& j, std::string_view key, int& out);
  static bool Read(const nlohmann::json& j, std::string_view key, float& out);
  static bool Read(const nlohmann::json& j, std::string_view key, std::string& out);
  // [x, y] or {"x":..,"y":..}
  static bool Read(const nlohmann::json& j, std::string_view key, Vec2& out);
  // [x, y] or [x, y, z] (z kept when absent)
  static bool Read(const nlohmann::json& j, std::string_view key, Vec3& out);
  // "#RRGGBB" / "#RRGGBBAA" or [r, g, b, a] in 0..1
  static bool Read(const nlohmann::json& j, std::string_view key, Color& out);
  // The member, or nullptr when absent.
  static const nlohmann::json* Find(const nlohmann::json& j, std::string_view key);
  // JSON text as a tree, or a discarded value when the text is not JSON. Every
  // caller parses through here, so the program carries one parser, not one per
  // kind of text it is given.
  static nlohmann::json Parse(std::string_view text);

  // While set, every field of the wrong type is passed to it (the template
  // loader names the file and the JSON pointer); nullptr turns it off.
  using BadFieldReporter = std::function<void(const nlohmann::json& object, std::string_view key)>;
  static void SetBadFieldReporter(BadFieldReporter reporter);
  static const BadFieldReporter& CurrentBadFieldReporter();

  // The members looked up while one template entry is read, in order. Reading
  // the same entry again answers from it as long as the same members are asked
  // for in the same order; at the first difference it searches again.
  struct LookupTape {
    struct Lookup {
      const nlohmann::json* object;
      std::string key;
      const nlohmann::json* found;
    };
    std::vector<Lookup> lookups;
    bool recorded = false;
  };
  // While alive, Find records into the tape (first use) or answers from it.
  class TapeScope {
   public:
    explicit TapeScope(LookupTape& tape);
    ~TapeScope();
    TapeScope(const TapeScope&) = delete;
    TapeScope& operator=(const TapeScope&) = delete;

   private:
    LookupTape* tape_;
    LookupTape* outerTape_;
    std::size_t outerNext_;
    bool outerFollowing_;
  };

 private:
  static bool Bad(const nlohmann::json& j, std::string_view key);
};

}  // namespace platform
