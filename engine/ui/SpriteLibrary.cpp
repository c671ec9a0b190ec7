#include "engine/ui/SpriteLibrary.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/SpritePainter.h"

namespace engine::ui {

namespace {

std::map<std::string, Sprite, std::less<>>& cache() {
  static std::map<std::string, Sprite, std::less<>> sprites;
  return sprites;
}

Sprite paintPlaceholder() {
  constexpr int kSide = 16;
  auto image = std::make_shared<engine::Image>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      bool light = ((x / 4) + (y / 4)) % 2 == 0;
      image->setPixel(x, y, light ? Color{1, 0, 1, 1} : Color{0.1f, 0.1f, 0.1f, 1});
    }
  }
  Sprite sprite = Sprite::whole(image);
  sprite.placeholder = true;
  return sprite;
}

}  // namespace

Sprite SpriteLibrary::placeholder() {
  static const Sprite sprite = paintPlaceholder();
  return sprite;
}

Sprite SpriteLibrary::load(std::string_view path) {
  auto& sprites = cache();
  if (auto it = sprites.find(path); it != sprites.end())
    return it->second;
  Sprite sprite;
  try {
    Json description = Json::parse(Resources::loadText(std::string(path) + ".json"));
    sprite = Sprite::whole(SpritePainter::paint(description), std::string(path));
    sprite.border = SpritePainter::border(description);
  } catch (const std::exception& e) {
    Log::error("sprite \"", path, "\" could not be made (", e.what(), "); showing a placeholder");
    sprite = placeholder();
    sprite.path = std::string(path);
  }
  sprites.emplace(std::string(path), sprite);
  return sprite;
}

Sprite SpriteLibrary::tryLoad(std::string_view path) {
  Sprite sprite = load(path);
  return sprite.placeholder ? Sprite{} : sprite;
}

bool SpriteLibrary::has(std::string_view path) {
  return Resources::exists(std::string(path) + ".json");
}

void SpriteLibrary::clear() {
  cache().clear();
}

}  // namespace engine::ui
