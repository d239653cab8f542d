/*
 * Turns the node tree into draw commands and prints them as readable lines or as compact JSON.
 * Walker goes down the tree depth first, carrying the parent's world centre, the accumulated scale
 * and the current clip box, and appends to the caller's vector. BuildList picks the starting
 * transform for the given root. Dump and ToJson then read only the finished commands, so neither
 * needs the nodes any more.
 */
#include "platform/RenderList.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"

namespace platform {
namespace {

struct Box {
  float left, right, bottom, top;
  // Touching edges count as overlap, so a box of zero size inside the clip still passes.
  bool Overlaps(const Box& o) const { return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top; }
  // Boxes that don't meet give an inverted result: 0..10 and 20..30 become left 20, right 10.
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

  // The method, amount and direction are copied for unfilled images too; the writers look at them
  // only when filled is set.
  static void CopyFill(DrawCommand& c, const Image& image) {
    c.filled = image.type == ImageType::Filled;
    c.fillMethod = image.fillMethod;
    c.fillAmount = image.fillAmount;
    c.clockwise = image.fillClockwise;
  }

  // A style and a sprite together give two commands, the rect first so that the picture lies on
  // top. With neither a style nor a sprite path, the image is a plain rect in its own colour. A
  // path for which HasSprite is false draws nothing unless there is a style.
  void DrawImage(const Node* n, const Image& image, Vec3 centre, float w, float h) {
    const bool sprite = image.HasSprite();
    if (image.style.kind != StyleKind::None) {
      DrawCommand c = Base(DrawKind::Rect, n, centre, w, h);
      const ImageStyle& s = image.style;
      c.fill = s.fill * image.color;
      c.gradient = s.kind == StyleKind::Gradient;
      // A solid rect gets the same colour at both ends, so fillEnd holds a fitting value even
      // without a gradient.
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
    // Run sizes must follow the node's scale just as fontSize does: 30 at scale 1.5 becomes 45. A
    // size of 0 stays 0, which is what RichText gives to text outside a size tag.
    for (TextRun& run : c.runs)
      if (run.size > 0) run.size = static_cast<int>(std::lround(static_cast<float>(run.size) * scaleY));
    c.fontSize = static_cast<float>(label.fontSize) * scaleY;
    c.alignment = label.alignment;
    c.fit = label.fit;
    out.push_back(std::move(c));
  }

  // base and parentScale are the parent's world centre and scale, and a null clip means that
  // nothing is culled. Commands are appended before the children are visited, which puts children
  // on top of their parent.
  void Walk(const Node* n, Vec3 base, Vec3 parentScale, const Box* clip) {
    if (!n->ActiveInHierarchy()) return;
    // The offset is scaled by the parent only, not by the node's own scale: local x 10 under a
    // parent at 100 with scale 2 lands at 120.
    const Vec3 centre = base + Scale(n->LocalPosition(), parentScale);
    const Vec3 scale = Scale(parentScale, n->LocalScale());
    // A negative scale mirrors the node; without abs the box would have its left and right swapped
    // and the overlap test would fail.
    const float w = std::abs(n->Size().x * scale.x);
    const float h = std::abs(n->Size().y * scale.y);
    const Box box{centre.x - w / 2.0f, centre.x + w / 2.0f, centre.y - h / 2.0f, centre.y + h / 2.0f};
    // Only this node's own graphics are skipped here. Its children are still walked, because a
    // child may reach out of its parent's box and into the clip.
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
    // inner serves culling and shrinks with each nested clip, while the ClipPush command carries
    // the node's own full box.
    const Box inner = clip ? clip->Intersect(box) : box;
    // Pushed after the node's own graphics, so the clip applies to the children alone. The push
    // and pop are written even if every child is culled, which keeps them paired.
    out.push_back(Base(DrawKind::ClipPush, n, centre, w, h));
    for (int i = 0; i < n->ChildCount(); ++i) Walk(n->Child(i), centre, scale, &inner);
    DrawCommand pop;
    pop.kind = DrawKind::ClipPop;
    out.push_back(std::move(pop));
  }
};

void BuildList(std::vector<DrawCommand>& out, const Node* root, bool withPaths) {
  // clear() keeps the vector's capacity, which is what lets callers reuse one list from frame to
  // frame.
  out.clear();
  Walker walker{out, withPaths};
  if (!root) root = Engine::Root();
  // The engine root itself is not drawn and its transform is not applied; its children start from
  // the origin at scale 1.
  if (root == Engine::Root()) {
    for (int i = 0; i < root->ChildCount(); ++i) walker.Walk(root->Child(i), {}, Vec3::One(), nullptr);
  } else if (const Node* parent = root->Parent()) {
    // Starting from the parent's world values gives a subtree the same coordinates as in a full
    // walk. Clips of its ancestors are not applied.
    walker.Walk(root, parent->WorldPosition(), parent->WorldScale(), nullptr);
  } else {
    walker.Walk(root, {}, Vec3::One(), nullptr);
  }
}

std::vector<DrawCommand> BuildList(const Node* root, bool withPaths) {
  std::vector<DrawCommand> out;
  BuildList(out, root, withPaths);
  return out;
}

// Built by appending: g++ 12 warns falsely on "literal" + temporary string.
std::string Hex(Color c) {
  std::string out = "#";
  out += c.ToHex();
  return out;
}

const char* FillCode(FillMethod m) {
  switch (m) {
    case FillMethod::Horizontal: return "h";
    case FillMethod::Vertical: return "v";
    case FillMethod::Radial360: return "r";
  }
  // Reached only by a value outside the enum.
  return "h";
}

std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

std::string Quoted(const std::string& s) {
  // Escapes line breaks, so a command stays on one line of the dump, and replaces invalid UTF-8
  // where the library would otherwise throw.
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::vector<DrawCommand> RenderList::Build(const Node* root) { return BuildList(root, false); }

std::string RenderList::Dump(const Node* root) { return Dump(BuildList(root, true)); }

std::string RenderList::Dump(const std::vector<DrawCommand>& commands) {
  std::string out;
  for (const DrawCommand& c : commands) {
    std::string line;
    std::string where = "(";
    where += Num(c.x) + ", " + Num(c.y) + " " + Num(c.w) + "x" + Num(c.h) + ")";
    std::string fill;
    if (c.filled) {
      char amount[16];
      std::snprintf(amount, sizeof amount, "%.2f", static_cast<double>(c.fillAmount));
      // Half a horizontal fill running counterclockwise reads " fill h 0.50 ccw".
      fill = std::string(" fill ") + FillCode(c.fillMethod) + " " + amount + (c.clockwise ? "" : " ccw");
    }
    switch (c.kind) {
      case DrawKind::Rect:
        // The node path is empty for lists made by Build or BuildInto, since only Dump(root) asks
        // for paths.
        line = "rect " + c.node + " " + where + " " + Hex(c.fill);
        if (c.gradient) line += std::string(c.vertical ? " v-> " : " h-> ") + Hex(c.fillEnd);
        if (c.cornerRadius > 0.0f) {
          line += " corner ";
          line += Num(c.cornerRadius);
        }
        if (c.borderWidth > 0.0f) {
          line += " border ";
          line += Num(c.borderWidth);
          line += " ";
          line += Hex(c.borderColor);
        }
        line += fill;
        break;
      case DrawKind::Sprite:
        line = "sprite " + c.node + " " + where + " " + c.path + " tint " + Hex(c.tint) + fill;
        break;
      case DrawKind::Text:
        line = "text " + c.node + " " + where + " size " + Num(c.fontSize) + " " + Label::AnchorName(c.alignment);
        for (const TextRun& run : c.runs) {
          line += " [";
          line += Hex(run.color);
          line += " ";
          line += Quoted(run.text);
          line += "]";
        }
        break;
      case DrawKind::ClipPush: line = "clip " + c.node + " " + where; break;
      case DrawKind::ClipPop: line = "unclip"; break;
    }
    out += line;
    out += '\n';
  }
  return out;
}

void RenderList::BuildInto(std::vector<DrawCommand>& out, const Node* root) { BuildList(out, root, false); }

namespace {

// The JSON is written by hand: it is made every frame on the web, and a
// general JSON library spends most of its time on maps and number printing.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  // first_ decides whether a comma is needed; Open sets it again for each object. The key is
  // copied without escaping, so it must be a plain literal.
  void Key(const char* key) {
    out_ += first_ ? "\"" : ",\"";
    first_ = false;
    out_ += key;
    out_ += "\":";
  }
  void Open() {
    out_ += '{';
    first_ = true;
  }
  void Close() { out_ += '}'; }
  // Fixed point with at most `digits` decimals, trailing zeros dropped.
  void Number(float v, int digits = 2) {
    // JSON has no form for NaN or infinity, so both become 0.
    if (!std::isfinite(v)) {
      out_ += '0';
      return;
    }
    const long long scale = digits == 3 ? 1000 : 100;
    long long n = std::llround(static_cast<double>(v) * static_cast<double>(scale));
    // Tested after rounding, so -0.001 comes out as 0 without a sign.
    if (n < 0) {
      out_ += '-';
      n = -n;
    }
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, n / scale).ptr;
    out_.append(text, end);
    long long fraction = n % scale;
    if (fraction == 0) return;
    out_ += '.';
    for (long long unit = scale / 10; unit > 0 && fraction > 0; unit /= 10) {
      out_ += static_cast<char>('0' + fraction / unit);
      fraction %= unit;
    }
  }
  void Int(int v) {
    char text[16];
    out_.append(text, std::to_chars(text, text + sizeof text, v).ptr);
  }
  // Writes a quoted "#RRGGBBAA". Channels are clamped to 0..1 first, because a larger value would
  // index past the digit table; 0.5 becomes 128, written 80.
  void Hex(Color c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto channel = [](float v) {
      const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
      return static_cast<int>(std::lround(clamped * 255.0f));
    };
    char text[11] = {'"', '#'};
    const int values[4] = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    for (int i = 0; i < 4; ++i) {
      text[2 + i * 2] = kDigits[values[i] >> 4];
      text[3 + i * 2] = kDigits[values[i] & 15];
    }
    text[10] = '"';
    // The buffer has no terminating zero, so the length must be given.
    out_.append(text, 11);
  }
  void String(std::string_view s) {
    out_ += '"';
    for (char ch : s) {
      // Where char is signed, bytes from 0x80 up are negative and would be taken for control
      // characters without this cast. As unsigned they pass through unchanged, which keeps UTF-8
      // text whole.
      const auto c = static_cast<unsigned char>(ch);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += ch;
      } else if (c < 0x20) {
        static constexpr char kDigits[] = "0123456789abcdef";
        out_ += "\\u00";
        out_ += kDigits[c >> 4];
        out_ += kDigits[c & 15];
      } else {
        out_ += ch;
      }
    }
    out_ += '"';
  }
  void Raw(char c) { out_ += c; }

 private:
  std::string& out_;
  bool first_ = true;
};

// The writer appends to the same string as the direct += calls here, so the order of the
// statements is the order of the output. Keys for gradient, corner, border, fill and fit are left
// out when they don't apply, and a reader must treat them as optional.
void WriteJson(const std::vector<DrawCommand>& commands, std::string& out) {
  out.clear();
  JsonWriter w(out);
  out += '[';
  bool firstCommand = true;
  for (const DrawCommand& c : commands) {
    if (!firstCommand) out += ',';
    firstCommand = false;
    w.Open();
    auto kind = [&](const char* k) {
      w.Key("k");
      w.String(k);
    };
    auto place = [&] {
      w.Key("x");
      w.Number(c.x);
      w.Key("y");
      w.Number(c.y);
      w.Key("w");
      w.Number(c.w);
      w.Key("h");
      w.Number(c.h);
    };
    auto fill = [&] {
      if (!c.filled) return;
      w.Key("fm");
      w.String(FillCode(c.fillMethod));
      w.Key("fa");
      // Three decimals let a bar move in steps of 0.001 instead of 0.01.
      w.Number(c.fillAmount, 3);
      w.Key("cw");
      w.Int(c.clockwise ? 1 : 0);
    };
    switch (c.kind) {
      case DrawKind::Rect:
        kind("r");
        place();
        w.Key("f");
        w.Hex(c.fill);
        if (c.gradient) {
          w.Key("f2");
          w.Hex(c.fillEnd);
          w.Key("v");
          w.Int(c.vertical ? 1 : 0);
        }
        if (c.cornerRadius > 0.0f) {
          w.Key("cr");
          w.Number(c.cornerRadius);
        }
        if (c.borderWidth > 0.0f) {
          w.Key("bw");
          w.Number(c.borderWidth);
          w.Key("bc");
          w.Hex(c.borderColor);
        }
        fill();
        break;
      case DrawKind::Sprite:
        kind("s");
        place();
        w.Key("p");
        w.String(c.path);
        w.Key("t");
        w.Hex(c.tint);
        fill();
        break;
      case DrawKind::Text: {
        kind("t");
        place();
        w.Key("fs");
        w.Number(c.fontSize);
        w.Key("al");
        w.String(Label::AnchorName(c.alignment));
        if (c.fit) {
          w.Key("fit");
          w.Number(1.0f);
        }
        w.Key("runs");
        w.Raw('[');
        // Each run is a pair of text and colour, in reading order.
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
          if (i > 0) w.Raw(',');
          w.Raw('[');
          w.String(c.runs[i].text);
          w.Raw(',');
          w.Hex(c.runs[i].color);
          w.Raw(']');
        }
        w.Raw(']');
        break;
      }
      case DrawKind::ClipPush:
        kind("cp");
        place();
        break;
      case DrawKind::ClipPop: kind("cq"); break;
    }
    w.Close();
  }
  out += ']';
}

}  // namespace

std::string RenderList::ToJson(const Node* root) {
  // Kept between frames so the list's memory is reused.
  static std::vector<DrawCommand> commands;
  // The static list is shared by all calls of this overload, so they must not run at the same time
  // on several threads.
  BuildList(commands, root, false);
  return ToJson(commands);
}

std::string RenderList::ToJson(const std::vector<DrawCommand>& commands) {
  std::string out;
  // An estimate of 100 bytes per command plus the two brackets; a longer result just makes the
  // string grow.
  out.reserve(commands.size() * 100 + 2);
  WriteJson(commands, out);
  return out;
}

}  // namespace platform
