#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

// A sprite (or plain colour when there is none) in the object's rectangle: whole,
// sliced (its border kept unstretched, for frames and buttons), or filled
// part-way (gauges and cooldown overlays set the fill amount).
class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  void serialize(Fields& fields) override;

  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // Through the sprite library; a missing sprite shows the placeholder.
  void setSprite(std::string_view path);

  ImageType type() const { return type_; }
  void setType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fill_.method; }
  void setFillMethod(FillMethod method) { fill_.method = method; }
  float fillAmount() const { return fill_.amount; }
  void setFillAmount(float amount);
  int fillOrigin() const { return fill_.origin; }
  void setFillOrigin(int origin) { fill_.origin = origin; }
  bool fillClockwise() const { return fill_.clockwise; }
  void setFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  void draw(Draw2D& draw, float alpha) override;
  // A whole, full-alpha picture (or plain colour) whose rectangle holds the area.
  bool coversOpaquely(const Rect& area, float alpha) override;

 private:
  Sprite sprite_;
  ImageType type_ = ImageType::Simple;
  FillSettings fill_;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
