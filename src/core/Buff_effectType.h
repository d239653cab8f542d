#pragma once
// Effects of a buff or game buff. A member's name is the key of a game buff
// ("AddGold", "AddGem"), so the names are data: see Buff_effectType_Name.
#include <array>
#include <optional>
#include <string_view>

enum class Buff_effectType : int {
  AddLife = 0,
  AddAttack = 1,
  AddDefense = 2,
  AddHit = 3,
  AddDodge = 4,
  AddCritical = 5,
  AddCritical_dmg = 6,
  AddSpeed = 7,
  AddRecover = 8,
  AddGold = 9,
  AddExp = 10,
  Suckblood = 11,
  AddGem = 12
};

inline constexpr std::array<std::string_view, 13> Buff_effectType_Names = {
    "AddLife", "AddAttack",  "AddDefense", "AddHit",    "AddDodge",  "AddCritical", "AddCritical_dmg",
    "AddSpeed", "AddRecover", "AddGold",    "AddExp",    "Suckblood", "AddGem"};

// The member's name ("AddGold" for AddGold); empty for a value outside the enumeration.
constexpr std::string_view Buff_effectType_Name(Buff_effectType value) {
  const int i = static_cast<int>(value);
  return i >= 0 && i < static_cast<int>(Buff_effectType_Names.size())
             ? Buff_effectType_Names[static_cast<std::size_t>(i)]
             : std::string_view();
}

constexpr std::optional<Buff_effectType> Buff_effectType_Parse(std::string_view name) {
  for (std::size_t i = 0; i < Buff_effectType_Names.size(); ++i)
    if (Buff_effectType_Names[i] == name) return static_cast<Buff_effectType>(i);
  return std::nullopt;
}
