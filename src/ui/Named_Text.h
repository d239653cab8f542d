#pragma once
// Texts of the language data by element name, with numbered gaps ("{0}",
// "{1}") filled in: the screens' own sentences live there, not in code.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ui {

// The language text named `key`, or "" when the data has none.
std::string Named(std::string_view key);
// `pattern` with each "{i}" replaced by args[i].
std::string Fill(std::string pattern, std::initializer_list<std::string> args);
// A duration for people: "45 s", "12 min", "2 h 13 min", "8 h".
std::string Duration(long long seconds);

}  // namespace ui
