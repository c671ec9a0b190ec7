/*
 * Draws a sprite or a plain colour by choosing an ImageMesh shape for the image's type and handing
 * the triangles to Draw2D. Serialization stores the type, fill method and sprite as text, and the
 * helpers at the top translate the enum names both ways.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/json/Json.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {

namespace {

// These names must match those typeFromName accepts, or a written image could not be read back.
const char* imageTypeName(ImageType type) {
  switch (type) {
    case ImageType::Sliced:
      return "Sliced";
    case ImageType::Filled:
      return "Filled";
    default:
      return "Simple";
  }
}

const char* methodName(FillMethod method) {
  switch (method) {
    case FillMethod::Vertical:
      return "Vertical";
    case FillMethod::Radial360:
      return "Radial360";
    default:
      return "Horizontal";
  }
}

ImageType typeFromName(const std::string& name) {
  if (name == "Filled")
    return ImageType::Filled;
  if (name == "Simple")
    return ImageType::Simple;
  if (name == "Sliced")
    return ImageType::Sliced;
  // Thrown before serialize assigns type_, so a misspelt name never becomes some default type.
  throw JsonError("Image: unknown imageType \"" + name + "\" (Simple, Sliced or Filled)");
}

FillMethod methodFromName(const std::string& name) {
  if (name == "Horizontal")
    return FillMethod::Horizontal;
  if (name == "Vertical")
    return FillMethod::Vertical;
  if (name == "Radial360")
    return FillMethod::Radial360;
  throw JsonError("Image: unknown fillMethod \"" + name + "\"");
}

}  // namespace

void Image::serialize(Fields& fields) {
  Graphic::serialize(fields);
  std::string path = sprite_.path;
  std::string type = imageTypeName(type_);
  std::string method = methodName(fill_.method);
  fields.field("sprite", path);
  fields.field("imageType", type);
  fields.field("fillMethod", method);
  fields.field("fillAmount", fill_.amount);
  fields.field("fillOrigin", fill_.origin);
  fields.field("fillClockwise", fill_.clockwise);
  fields.field("preserveAspect", preserveAspect_);
  // The fields wrote fill_.amount directly, past setFillAmount, so it is clamped here. An
  // unchanged path keeps the current sprite instead of loading it again.
  if (fields.reading()) {
    type_ = typeFromName(type);
    fill_.method = methodFromName(method);
    fill_.amount = clamp01(fill_.amount);
    if (path != sprite_.path)
      setSprite(path);
  }
}

void Image::setSprite(std::string_view path) {
  if (path.empty()) {
    sprite_ = Sprite{};
    return;
  }
  sprite_ = SpriteLibrary::load(path);
}

void Image::setFillAmount(float amount) {
  fill_.amount = clamp01(amount);
}

void Image::draw(Draw2D& draw, float alpha) {
  Color c = drawColor(alpha);
  if (c.a <= 0.0f)
    return;
  ImageMesh::Corners corners = rectTransform().worldCorners();
  // The height test avoids dividing by zero. Without a sprite the colour fills the whole
  // rectangle.
  if (preserveAspect_ && sprite_ && sprite_.rect.height > 0)
    corners = ImageMesh::fitAspect(corners, sprite_.rect.width / sprite_.rect.height);
  Rect uv = sprite_.uvRect();
  std::vector<Vertex2D> vertices;
  if (type_ == ImageType::Filled) {
    // Slicing needs the texture's size, so a sliced image without a sprite falls through to the
    // plain quad.
    vertices = ImageMesh::filled(corners, uv, c, fill_);
  } else if (type_ == ImageType::Sliced && sprite_) {
    // Borders are in sprite pixels, one pixel to one canvas unit.
    Vec2 textureSize{float(sprite_.texture->width()), float(sprite_.texture->height())};
    // Uses the rectangle's own size, not the distance between world corners, because borders are
    // measured in canvas units.
    vertices = ImageMesh::sliced(corners, uv, c, rectTransform().rect().size(), sprite_.border,
                                 textureSize);
  } else {
    vertices = ImageMesh::quad(corners, uv, c);
  }
  // A filled image with amount 0 yields no vertices and issues no draw.
  if (!vertices.empty())
    draw.triangles(vertices, sprite_.texture.get());
}

bool Image::coversOpaquely(const Rect& area, float alpha) {
  // Sliced, filled and aspect-fitted images answer no even where they happen to cover, which costs
  // only a missed shortcut.
  if (type_ != ImageType::Simple || preserveAspect_ || drawColor(alpha).a < 1.0f)
    return false;
  if (sprite_ && !sprite_.texture->opaque())
    return false;
  return ImageMesh::holds(rectTransform().worldCorners(), area);
}

}  // namespace engine::ui
