#pragma once
// Bottom-bar buttons. A member's name is the name of the panel it opens, so
// the names are data: see btn_ComPanel_Name.
#include <array>
#include <optional>
#include <string_view>

enum class btn_ComPanel : int {
  Panel_Castle = 0,
  Panel_Talent = 1,
  Panel_Battle = 2,
  Panel_Item = 3,
  Panel_Recharge = 4,
  Conut = 5
};

inline constexpr std::array<std::string_view, 6> btn_ComPanel_Names = {
    "Panel_Castle", "Panel_Talent", "Panel_Battle", "Panel_Item", "Panel_Recharge", "Conut"};

// The member's name ("Panel_Castle" for Panel_Castle); empty for a value outside the enumeration.
constexpr std::string_view btn_ComPanel_Name(btn_ComPanel value) {
  const int i = static_cast<int>(value);
  return i >= 0 && i < static_cast<int>(btn_ComPanel_Names.size()) ? btn_ComPanel_Names[static_cast<std::size_t>(i)]
                                                                    : std::string_view();
}

constexpr std::optional<btn_ComPanel> btn_ComPanel_Parse(std::string_view name) {
  for (std::size_t i = 0; i < btn_ComPanel_Names.size(); ++i)
    if (btn_ComPanel_Names[i] == name) return static_cast<btn_ComPanel>(i);
  return std::nullopt;
}
