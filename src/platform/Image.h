#pragma once
// A picture or a drawn shape. A sprite is named by path ("UI/Item/3"); a
// path the sprite manifest does not know shows as an empty image (only its
// drawn style, if any), never an error on screen. Without a sprite the
// image is its drawn style, or a plain rectangle in its colour.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class StyleKind { None, Solid, Gradient };

struct ImageStyle {
  StyleKind kind = StyleKind::None;
  Color fill = Color::White();     // solid colour, or the gradient's top/left
  Color fillEnd = Color::White();  // the gradient's bottom/right
  bool vertical = true;            // gradient direction
  float cornerRadius = 0.0f;
  float borderWidth = 0.0f;
  Color borderColor = Color::Black();

  friend bool operator==(const ImageStyle&, const ImageStyle&) = default;
};

class Image : public Component {
 public:
  std::string sprite;
  Color color = Color::White();  // tint
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // 0..1, for Filled
  bool fillClockwise = true;
  ImageStyle style;
  bool raycastTarget = true;

  // Sets the sprite; a path the manifest does not know is logged once.
  void SetSprite(std::string path);
  // A sprite is named and the manifest knows it.
  bool HasSprite() const;

  void ReadProperties(const nlohmann::json& properties) override;
  std::unique_ptr<Component> Clone() const override;
  friend bool operator==(const Image&, const Image&) = default;

 protected:
  std::uint16_t KindBits() const override { return ComponentKind::Image; }
};

template <>
inline constexpr std::uint16_t KindBitOf<Image> = ComponentKind::Image;

}  // namespace platform
