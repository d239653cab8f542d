#include "platform/RenderList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"

namespace platform {
namespace {

struct Box {
  float left, right, bottom, top;
  bool Overlaps(const Box& o) const { return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top; }
  Box Intersect(const Box& o) const {
    return {std::max(left, o.left), std::min(right, o.right), std::max(bottom, o.bottom), std::min(top, o.top)};
  }
};

struct Walker {
  std::vector<DrawCommand>& out;
  bool withPaths;

  DrawCommand Base(DrawKind kind, const Node* n, Vec3 centre, float w, float h) const {
    DrawCommand c;
    c.kind = kind;
    c.x = centre.x;
    c.y = centre.y;
    c.w = w;
    c.h = h;
    if (withPaths) c.node = n->Path();
    return c;
  }

  static void CopyFill(DrawCommand& c, const Image& image) {
    c.filled = image.type == ImageType::Filled;
    c.fillMethod = image.fillMethod;
    c.fillAmount = image.fillAmount;
    c.clockwise = image.fillClockwise;
  }

  void DrawImage(const Node* n, const Image& image, Vec3 centre, float w, float h) {
    const bool sprite = image.HasSprite();
    if (image.style.kind != StyleKind::None) {
      DrawCommand c = Base(DrawKind::Rect, n, centre, w, h);
      const ImageStyle& s = image.style;
      c.fill = s.fill * image.color;
      c.gradient = s.kind == StyleKind::Gradient;
      c.fillEnd = (c.gradient ? s.fillEnd : s.fill) * image.color;
      c.vertical = s.vertical;
      c.cornerRadius = s.cornerRadius;
      c.borderWidth = s.borderWidth;
      c.borderColor = s.borderColor * image.color;
      // A drawn bar or cooldown overlay is filled like a picture would be.
      if (!sprite) CopyFill(c, image);
      out.push_back(std::move(c));
    } else if (!sprite && image.sprite.empty()) {
      DrawCommand c = Base(DrawKind::Rect, n, centre, w, h);
      c.fill = c.fillEnd = image.color;
      CopyFill(c, image);
      out.push_back(std::move(c));
    }
    if (sprite) {
      DrawCommand c = Base(DrawKind::Sprite, n, centre, w, h);
      c.path = image.sprite;
      c.tint = image.color;
      CopyFill(c, image);
      out.push_back(std::move(c));
    }
  }

  void DrawLabel(const Node* n, const Label& label, Vec3 centre, float w, float h, float scaleY) {
    if (label.text.empty()) return;
    DrawCommand c = Base(DrawKind::Text, n, centre, w, h);
    c.runs = label.Runs();
    for (TextRun& run : c.runs)
      if (run.size > 0) run.size = static_cast<int>(std::lround(static_cast<float>(run.size) * scaleY));
    c.fontSize = static_cast<float>(label.fontSize) * scaleY;
    c.alignment = label.alignment;
    out.push_back(std::move(c));
  }

  void Walk(const Node* n, Vec3 base, Vec3 parentScale, const Box* clip) {
    if (!n->ActiveInHierarchy()) return;
    const Vec3 centre = base + Scale(n->LocalPosition(), parentScale);
    const Vec3 scale = Scale(parentScale, n->LocalScale());
    const float w = std::abs(n->Size().x * scale.x);
    const float h = std::abs(n->Size().y * scale.y);
    const Box box{centre.x - w / 2.0f, centre.x + w / 2.0f, centre.y - h / 2.0f, centre.y + h / 2.0f};
    if (!clip || clip->Overlaps(box)) {
      for (const auto& component : n->Components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get())) DrawImage(n, *image, centre, w, h);
        else if (const auto* label = dynamic_cast<const Label*>(component.get()))
          DrawLabel(n, *label, centre, w, h, std::abs(scale.y));
      }
    }
    if (n->ChildCount() == 0) return;
    const bool clips = n->ClipsChildren() || n->GetComponent<ScrollRect>() != nullptr;
    if (!clips) {
      for (int i = 0; i < n->ChildCount(); ++i) Walk(n->Child(i), centre, scale, clip);
      return;
    }
    const Box inner = clip ? clip->Intersect(box) : box;
    out.push_back(Base(DrawKind::ClipPush, n, centre, w, h));
    for (int i = 0; i < n->ChildCount(); ++i) Walk(n->Child(i), centre, scale, &inner);
    DrawCommand pop;
    pop.kind = DrawKind::ClipPop;
    out.push_back(std::move(pop));
  }
};

std::vector<DrawCommand> BuildList(const Node* root, bool withPaths) {
  std::vector<DrawCommand> out;
  Walker walker{out, withPaths};
  if (!root) root = Engine::Root();
  if (root == Engine::Root()) {
    for (int i = 0; i < root->ChildCount(); ++i) walker.Walk(root->Child(i), {}, Vec3::One(), nullptr);
  } else if (const Node* parent = root->Parent()) {
    walker.Walk(root, parent->WorldPosition(), parent->WorldScale(), nullptr);
  } else {
    walker.Walk(root, {}, Vec3::One(), nullptr);
  }
  return out;
}

// Two decimals are finer than a device pixel and keep the JSON short.
double Short(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

std::string Hex(Color c) { return "#" + c.ToHex(); }

const char* FillCode(FillMethod m) {
  switch (m) {
    case FillMethod::Horizontal: return "h";
    case FillMethod::Vertical: return "v";
    case FillMethod::Radial360: return "r";
  }
  return "h";
}

std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

std::string Quoted(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::vector<DrawCommand> RenderList::Build(const Node* root) { return BuildList(root, false); }

std::string RenderList::Dump(const Node* root) { return Dump(BuildList(root, true)); }

std::string RenderList::Dump(const std::vector<DrawCommand>& commands) {
  std::string out;
  for (const DrawCommand& c : commands) {
    std::string line;
    const std::string where = "(" + Num(c.x) + ", " + Num(c.y) + " " + Num(c.w) + "x" + Num(c.h) + ")";
    std::string fill;
    if (c.filled) {
      char amount[16];
      std::snprintf(amount, sizeof amount, "%.2f", static_cast<double>(c.fillAmount));
      fill = std::string(" fill ") + FillCode(c.fillMethod) + " " + amount + (c.clockwise ? "" : " ccw");
    }
    switch (c.kind) {
      case DrawKind::Rect:
        line = "rect " + c.node + " " + where + " " + Hex(c.fill);
        if (c.gradient) line += std::string(c.vertical ? " v-> " : " h-> ") + Hex(c.fillEnd);
        if (c.cornerRadius > 0.0f) line += " corner " + Num(c.cornerRadius);
        if (c.borderWidth > 0.0f) line += " border " + Num(c.borderWidth) + " " + Hex(c.borderColor);
        line += fill;
        break;
      case DrawKind::Sprite:
        line = "sprite " + c.node + " " + where + " " + c.path + " tint " + Hex(c.tint) + fill;
        break;
      case DrawKind::Text:
        line = "text " + c.node + " " + where + " size " + Num(c.fontSize) + " " + Label::AnchorName(c.alignment);
        for (const TextRun& run : c.runs) line += " [" + Hex(run.color) + " " + Quoted(run.text) + "]";
        break;
      case DrawKind::ClipPush: line = "clip " + c.node + " " + where; break;
      case DrawKind::ClipPop: line = "unclip"; break;
    }
    out += line;
    out += '\n';
  }
  return out;
}

std::string RenderList::ToJson(const Node* root) { return ToJson(BuildList(root, false)); }

std::string RenderList::ToJson(const std::vector<DrawCommand>& commands) {
  nlohmann::json list = nlohmann::json::array();
  for (const DrawCommand& c : commands) {
    nlohmann::json o = nlohmann::json::object();
    auto place = [&] {
      o["x"] = Short(c.x);
      o["y"] = Short(c.y);
      o["w"] = Short(c.w);
      o["h"] = Short(c.h);
    };
    auto fill = [&] {
      if (!c.filled) return;
      o["fm"] = FillCode(c.fillMethod);
      o["fa"] = Short(c.fillAmount * 100.0f) / 100.0;
      o["cw"] = c.clockwise ? 1 : 0;
    };
    switch (c.kind) {
      case DrawKind::Rect:
        o["k"] = "r";
        place();
        o["f"] = Hex(c.fill);
        if (c.gradient) {
          o["f2"] = Hex(c.fillEnd);
          o["v"] = c.vertical ? 1 : 0;
        }
        if (c.cornerRadius > 0.0f) o["cr"] = Short(c.cornerRadius);
        if (c.borderWidth > 0.0f) {
          o["bw"] = Short(c.borderWidth);
          o["bc"] = Hex(c.borderColor);
        }
        fill();
        break;
      case DrawKind::Sprite:
        o["k"] = "s";
        place();
        o["p"] = c.path;
        o["t"] = Hex(c.tint);
        fill();
        break;
      case DrawKind::Text: {
        o["k"] = "t";
        place();
        o["fs"] = Short(c.fontSize);
        o["al"] = Label::AnchorName(c.alignment);
        nlohmann::json runs = nlohmann::json::array();
        for (const TextRun& run : c.runs) runs.push_back(nlohmann::json::array({run.text, Hex(run.color)}));
        o["runs"] = std::move(runs);
        break;
      }
      case DrawKind::ClipPush:
        o["k"] = "cp";
        place();
        break;
      case DrawKind::ClipPop: o["k"] = "cq"; break;
    }
    list.push_back(std::move(o));
  }
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
