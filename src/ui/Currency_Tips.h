#pragma once
// What a currency is, where it comes from and what it buys: the message a
// tapped counter (or a gold price) opens.
#include <string>

class Currency_Tips {
 public:
  // The currency's name for a change code (1 gold, 2 gems, 4 talent points); "" for others.
  static std::string Name(int code);
  // Where it comes from and what it buys.
  static std::string Info(int code);
  // Opens the message panel for the currency; false when there is nothing to say.
  static bool Show(int code);
  // The message panel with a title and a text, in front of any panel open now
  // (a detail panel that asked for it included).
  static void Show_Message(const std::string& title, const std::string& text);
};
