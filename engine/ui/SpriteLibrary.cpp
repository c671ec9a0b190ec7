/*
 * Gives out sprites by path through two layers of reuse: a map in memory keyed by path, and
 * painted pixels in cache files keyed by the description's text. A path not yet in the map has its
 * description loaded and parsed, then its picture is recalled or painted. Any standard exception
 * on the way ends in the placeholder, which is remembered like a real sprite.
 */
#include "engine/ui/SpriteLibrary.h"

#include <cstring>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/CacheFiles.h"
#include "engine/core/Log.h"
#include "engine/ui/SpritePainter.h"

namespace engine::ui {

namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, Sprite, std::less<>>& cache() {
  static std::map<std::string, Sprite, std::less<>> sprites;
  return sprites;
}

Sprite paintPlaceholder() {
  constexpr int kSide = 16;
  auto image = std::make_shared<engine::Image>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Cells are 4 pixels wide, and the parity of column plus row alternates them: pixel (5, 2)
      // has 1 + 0 = 1, a dark cell.
      bool light = ((x / 4) + (y / 4)) % 2 == 0;
      image->setPixel(x, y, light ? Color{1, 0, 1, 1} : Color{0.1f, 0.1f, 0.1f, 1});
    }
  }
  Sprite sprite = Sprite::whole(image);
  sprite.placeholder = true;
  return sprite;
}

// A picture kept by the cache: its width and height, then its RGBA rows.
std::vector<std::uint8_t> picturePayload(const engine::Image& image) {
  std::vector<std::uint8_t> payload(8 + image.pixels().size());
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                 static_cast<std::uint32_t>(image.height())};
  std::memcpy(payload.data(), size, sizeof size);
  std::memcpy(payload.data() + 8, image.pixels().data(), image.pixels().size());
  return payload;
}

// Reverses picturePayload, and returns null for a payload whose length does not fit its header, so
// that the caller paints anew.
std::shared_ptr<engine::Image> pictureOf(const std::vector<std::uint8_t>& payload) {
  std::uint32_t size[2] = {0, 0};
  if (payload.size() < sizeof size)
    return nullptr;
  std::memcpy(size, payload.data(), sizeof size);
  // A 2 x 3 picture needs 8 + 24 bytes. The product is taken in 64 bits, as two 32-bit sides could
  // overflow a smaller type.
  if (size[0] == 0 || size[1] == 0 ||
      payload.size() - 8 != static_cast<std::uint64_t>(size[0]) * size[1] * 4)
    return nullptr;
  auto image =
      std::make_shared<engine::Image>(static_cast<int>(size[0]), static_cast<int>(size[1]));
  std::memcpy(image->mutablePixels().data(), payload.data() + 8, payload.size() - 8);
  return image;
}

// Painting the bigger pictures takes long enough to slow the game's start: what
// an earlier start painted from the same description is read back instead.
std::shared_ptr<engine::Image> paintOrRecall(const std::string& text, const Json& description) {
  // The whole description text is the key, so an edited description does not match the picture
  // painted from its earlier wording.
  if (auto cached = CacheFiles::read("sprite", text)) {
    if (auto image = pictureOf(*cached))
      return image;
  }
  auto image = SpritePainter::paint(description);
  CacheFiles::write("sprite", text, picturePayload(*image));
  return image;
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
    std::string text = Resources::loadText(std::string(path) + ".json");
    Json description = Json::parse(text);
    sprite = Sprite::whole(paintOrRecall(text, description), std::string(path));
    sprite.border = SpritePainter::border(description);
  } catch (const std::exception& e) {
    Log::error("sprite \"", path, "\" could not be made (", e.what(), "); showing a placeholder");
    sprite = placeholder();
    // The path is set on a copy; the shared placeholder keeps its empty one.
    sprite.path = std::string(path);
  }
  // Failures are stored too, which is why a bad path logs once and is not tried again until clear.
  sprites.emplace(std::string(path), sprite);
  return sprite;
}

Sprite SpriteLibrary::tryLoad(std::string_view path) {
  Sprite sprite = load(path);
  // Relies on the placeholder flag, which survives in the cached copy, so the answer is the same
  // on later calls.
  return sprite.placeholder ? Sprite{} : sprite;
}

bool SpriteLibrary::has(std::string_view path) {
  return Resources::exists(std::string(path) + ".json");
}

void SpriteLibrary::clear() {
  // Drops only the map in memory; the cache files stay, and so do sprites already handed out,
  // which hold their own share of the texture.
  cache().clear();
}

}  // namespace engine::ui
