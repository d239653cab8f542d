/*
 * Fills a label from template JSON, splits its text into coloured runs and estimates its size. The
 * fields are public and can change without notice, so Runs compares them with the copies it last
 * parsed from.
 */
#include "platform/Label.h"

#include <algorithm>
#include <typeinfo>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"

namespace platform {
namespace {
// Must keep the order of TextAnchor: ReadProperties and AnchorName turn an index into the enum
// value and back.
constexpr const char* kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}

// The returned reference shows new contents once text, colour or richText has changed and Runs is
// called again.
const std::vector<TextRun>& Label::Runs() const {
  if (!parsed_ || parsedText_ != text || !(parsedColor_ == color) || parsedRich_ != richText) {
    runs_ = richText ? RichText::Parse(text, color) : std::vector<TextRun>{TextRun{text, color}};
    parsedText_ = text;
    parsedColor_ = color;
    parsedRich_ = richText;
    parsed_ = true;
  }
  return runs_;
}

std::string Label::PlainText() const { return richText ? RichText::Plain(text) : text; }

// "Hi" at size 36 gives 2 * 36 * 0.55 = 39.6 by 36 * 1.2 = 43.2. A trailing line break counts as
// one more line.
Vec2 Label::PreferredSize() const {
  const std::string plain = PlainText();
  float widest = 0.0f;
  float line = 0.0f;
  int lines = plain.empty() ? 0 : 1;
  const float em = static_cast<float>(fontSize);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(plain[i]);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0.0f;
      ++lines;
    } else if (c < 0x80) {
      line += em * 0.55f;
    } else if ((c & 0xC0) != 0x80) {
      line += em;  // first byte of a wide glyph
    }
  }
  widest = std::max(widest, line);
  return {widest, static_cast<float>(lines) * em * 1.2f};
}

void Label::ReadProperties(const nlohmann::json& p) {
  JsonFields::Read(p, "text", text);
  JsonFields::Read(p, "fontSize", fontSize);
  JsonFields::Read(p, "color", color);
  JsonFields::Read(p, "richText", richText);
  JsonFields::Read(p, "raycastTarget", raycastTarget);
  JsonFields::Read(p, "fit", fit);
  std::string anchor;
  // A missing key leaves `anchor` empty, and an unknown name matches nothing; both keep the
  // current alignment.
  if (JsonFields::Read(p, "alignment", anchor) && !anchor.empty())
    for (int i = 0; i < 9; ++i)
      if (anchor == kAnchorNames[i]) alignment = static_cast<TextAnchor>(i);
}

const char* Label::AnchorName(TextAnchor anchor) { return kAnchorNames[static_cast<int>(anchor)]; }

std::unique_ptr<Component> Label::Clone() const {
  // A subclass is copied by its own Clone or not at all, never cut down to a plain label.
  if (typeid(*this) != typeid(Label)) return nullptr;
  return std::make_unique<Label>(*this);
}

}  // namespace platform
