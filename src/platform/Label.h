#pragma once
// A text label. Its text may carry colour tags (<color=#RRGGBBAA>..</color>)
// which the render list turns into runs of colour.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/RichText.h"
#include "platform/Vec2.h"

namespace platform {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Label : public Component {
 public:
  std::string text;
  int fontSize = 36;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  // Labels let the pointer through unless asked.
  bool raycastTarget = false;
  // Shrink the font until the text fits its box on one line per line break
  // (counters, names): the text never spills onto what is beside it.
  bool fit = false;

  // Parsed once per change of text or colour (labels are drawn every frame).
  const std::vector<TextRun>& Runs() const;
  // The text as the player reads it, tags removed.
  std::string PlainText() const;
  // A rough size of the text (for content fitting): wide glyphs count a full
  // em, narrow ones a little more than half.
  Vec2 PreferredSize() const;

  void ReadProperties(const nlohmann::json& properties) override;
  std::unique_ptr<Component> Clone() const override;
  friend bool operator==(const Label&, const Label&) = default;
  static const char* AnchorName(TextAnchor anchor);

 private:
  mutable std::string parsedText_;
  mutable Color parsedColor_;
  mutable bool parsedRich_ = false;
  mutable bool parsed_ = false;
  mutable std::vector<TextRun> runs_;
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::Label; }
};

template <>
inline constexpr std::uint16_t KindBitOf<Label> = ComponentKind::Label;

}  // namespace platform
