/*
 * Splits marked-up text into runs of equal style. Parse scans once, collecting characters in a
 * buffer, and keeps a stack of styles whose top applies to that buffer. ReadTag recognises a tag
 * at a given '<'; whatever it rejects stays in the text as ordinary characters. Plain joins the
 * runs to drop the markup.
 */
#include "platform/RichText.h"

#include <charconv>

namespace platform {
namespace {

struct Style {
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;
};

enum class TagKind { None, Color, EndColor, Bold, EndBold, Italic, EndItalic, Size, EndSize };

struct Tag {
  TagKind kind = TagKind::None;
  std::size_t length = 0;
  Color color;
  int size = 0;
};

// Removes one pair of matching quotes; a lone or mixed quote stays and makes the value fail later.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Expects a '<' at the given index. Kind None means no tag; otherwise length covers both brackets,
// so "<b>" gives 3.
Tag ReadTag(std::string_view text, std::size_t at) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return {};
  const std::string_view body = text.substr(at + 1, close - at - 1);
  Tag tag;
  tag.length = close - at + 1;
  if (body == "/color") tag.kind = TagKind::EndColor;
  else if (body == "b") tag.kind = TagKind::Bold;
  else if (body == "/b") tag.kind = TagKind::EndBold;
  else if (body == "i") tag.kind = TagKind::Italic;
  else if (body == "/i") tag.kind = TagKind::EndItalic;
  else if (body == "/size") tag.kind = TagKind::EndSize;
  else if (body.substr(0, 6) == "color=") {
    const std::string_view value = Unquote(body.substr(6));
    // Only '#' colours count; a colour given by name leaves the tag visible as text.
    if (value.empty() || value.front() != '#') return {};
    auto color = Color::FromHex(value);
    if (!color) return {};
    tag.kind = TagKind::Color;
    tag.color = *color;
  } else if (body.substr(0, 5) == "size=") {
    const std::string_view value = Unquote(body.substr(5));
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a positive number: "20" passes, while "20px" and "0" do not.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return {};
    tag.kind = TagKind::Size;
    tag.size = size;
  } else {
    return {};
  }
  return tag;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor) {
  std::vector<TextRun> runs;
  // The bottom entry is the base style and is not popped, so back() is valid throughout.
  std::vector<Style> stack{Style{baseColor}};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    const Style& s = stack.back();
    // Joins text of the same style: "a<b></b>b" gives the single run "ab".
    if (!runs.empty() && runs.back().color == s.color && runs.back().bold == s.bold &&
        runs.back().italic == s.italic && runs.back().size == s.size) {
      runs.back().text += current;
    } else {
      runs.push_back({current, s.color, s.bold, s.italic, s.size});
    }
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const Tag tag = ReadTag(text, i);
      bool used = true;
      // Starts from the current style, so nested tags add up.
      Style next = stack.back();
      switch (tag.kind) {
        case TagKind::Color: next.color = tag.color; break;
        case TagKind::Bold: next.bold = true; break;
        case TagKind::Italic: next.italic = true; break;
        case TagKind::Size: next.size = tag.size; break;
        case TagKind::EndColor:
        case TagKind::EndBold:
        case TagKind::EndItalic:
        // A closing tag ends the latest opened style, whatever its kind. With none open it is kept
        // as text.
        case TagKind::EndSize: used = stack.size() > 1; break;
        case TagKind::None: used = false; break;
      }
      if (used) {
        // Must come before the stack changes, since flush takes the style from its top.
        flush();
        if (tag.kind == TagKind::EndColor || tag.kind == TagKind::EndBold || tag.kind == TagKind::EndItalic ||
            tag.kind == TagKind::EndSize)
          stack.pop_back();
        else
          stack.push_back(next);
        i += tag.length;
        continue;
      }
    }
    // Moves on by one character after a rejected '<', so in "a < b <b>" the real tag is still
    // found.
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string RichText::Plain(std::string_view text) {
  std::string plain;
  for (const TextRun& run : Parse(text, Color::White())) plain += run.text;
  return plain;
}

}  // namespace platform
