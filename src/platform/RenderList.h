#pragma once
// The scene as a flat list of things to draw, in draw order: parent first,
// then children in sibling order (the last is the topmost). Positions are
// world centres on the 1080 x 1920 canvas (origin at the centre, y up) and
// sizes are scaled. The web front end draws it; tests read it.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RichText.h"

namespace platform {

class Node;

enum class DrawKind { Rect, Sprite, Text, ClipPush, ClipPop };

struct DrawCommand {
  DrawKind kind = DrawKind::Rect;
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // world centre and size
  float rotation = 0.0f;
  // Rect: fill (solid, or gradient from fill to fillEnd), corner, border.
  Color fill = Color::White();
  Color fillEnd = Color::White();
  bool gradient = false;
  bool vertical = true;
  float cornerRadius = 0.0f;
  float borderWidth = 0.0f;
  Color borderColor = Color::Black();
  // Sprite: path and tint; Rect and Sprite: partial fill of a Filled image.
  std::string path;
  Color tint = Color::White();
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool clockwise = true;
  // Text: colour runs, scaled font size, anchor.
  std::vector<TextRun> runs;
  float fontSize = 0.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool fit = false;
  // The node's path; only filled for Dump.
  std::string node;
};

class RenderList {
 public:
  // Walks Engine::Root() (or the given subtree), active nodes only. A node
  // that clips (its clip flag, or a ScrollRect) wraps its children in
  // ClipPush/ClipPop; what lies wholly outside the clip is left out.
  static std::vector<DrawCommand> Build(const Node* root = nullptr);
  // The same into a caller's list, reusing its memory frame after frame.
  static void BuildInto(std::vector<DrawCommand>& out, const Node* root = nullptr);
  // One readable line per command, for tests and debugging.
  static std::string Dump(const Node* root = nullptr);
  static std::string Dump(const std::vector<DrawCommand>& commands);
  // The compact JSON array the web front end draws.
  static std::string ToJson(const Node* root = nullptr);
  static std::string ToJson(const std::vector<DrawCommand>& commands);
};

}  // namespace platform
