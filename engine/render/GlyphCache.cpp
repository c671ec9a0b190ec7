/*
 * Keeps drawn glyphs and line skips in two maps that are filled from a cache payload at
 * construction and written back as a whole by save(). The description of the fonts and their
 * library goes with both the read and the write, tying a payload to them. Additions set the
 * changed flag and save() clears it. serialise() and parse() must agree field by field, in order
 * and width.
 */
#include "engine/render/GlyphCache.h"

#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <system_error>

#include "engine/core/CacheFiles.h"

namespace engine {

namespace {

constexpr char kKind[] = "glyphs";
// Goes first in the payload, and parse() refuses any other value; raise it whenever the layout in
// serialise() changes.
constexpr std::uint32_t kFormat = 1;

std::string describe(const std::vector<std::filesystem::path>& fonts) {
  int major = 0, minor = 0, patch = 0;
  TTF_GetFreeTypeVersion(&major, &minor, &patch);
  const SDL_version* ttf = TTF_Linked_Version();
  std::string text = "font library " + std::to_string(ttf->major) + "." +
                     std::to_string(ttf->minor) + "." + std::to_string(ttf->patch) + ", freetype " +
                     std::to_string(major) + "." + std::to_string(minor) + "." +
                     std::to_string(patch) + "\n";
  for (const auto& font : fonts) {
    // With an error code these calls do not throw for a missing font; they return fixed error
    // values, so the text changes once the file appears.
    std::error_code ec;
    auto size = std::filesystem::file_size(font, ec);
    auto changed = std::filesystem::last_write_time(font, ec).time_since_epoch().count();
    text += font.string() + " " + std::to_string(size) + " " + std::to_string(changed) + "\n";
  }
  return text;
}

// Appends values as raw bytes in the machine's own byte order. Fields go in one at a time, so no
// struct padding reaches the payload.
class Writer {
 public:
  template <typename T>
  void put(T value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
  }
  std::vector<std::uint8_t> out;
};

// Holds only a reference, so the bytes must outlive it. A read that fails changes neither the
// output nor the position.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& in) : in_(in) {}
  template <typename T>
  bool get(T& value) {
    // Position never passes the size, so this subtraction cannot wrap.
    if (in_.size() - at_ < sizeof(T))
      return false;
    // Copied rather than cast, since a field may start at an unaligned offset.
    std::memcpy(&value, in_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  bool bytes(std::size_t count, std::vector<std::uint8_t>& out) {
    if (in_.size() - at_ < count)
      return false;
    out.assign(in_.begin() + static_cast<std::ptrdiff_t>(at_),
               in_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
    at_ += count;
    return true;
  }
  bool atEnd() const { return at_ == in_.size(); }

 private:
  const std::vector<std::uint8_t>& in_;
  std::size_t at_ = 0;
};

}  // namespace

GlyphCache::GlyphCache(const std::vector<std::filesystem::path>& fonts)
    : description_(describe(fonts)) {
  auto payload = CacheFiles::read(kKind, description_);
  // The maps are filled while parsing, so a payload that fails halfway leaves entries behind; they
  // are dropped and the cache starts empty.
  if (payload && !parse(*payload)) {
    glyphs_.clear();
    lineSkips_.clear();
  }
}

// The pointer leads into the map, whose nodes stay put when others are added; adding the same key
// again overwrites the entry behind it.
const GlyphCache::Entry* GlyphCache::find(const Key& key) const {
  auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

std::optional<int> GlyphCache::lineSkip(int pixels) const {
  auto it = lineSkips_.find(pixels);
  if (it == lineSkips_.end())
    return std::nullopt;
  return it->second;
}

void GlyphCache::add(const Key& key, Entry entry) {
  glyphs_[key] = std::move(entry);
  changed_ = true;
}

void GlyphCache::addLineSkip(int pixels, int skip) {
  lineSkips_[pixels] = skip;
  changed_ = true;
}

void GlyphCache::save() {
  CacheFiles::write(kKind, description_, serialise());
  changed_ = false;
}

// A glyph takes 34 bytes before its coverage, so an inked one of 10 x 12 takes 34 + 120 = 154.
std::vector<std::uint8_t> GlyphCache::serialise() const {
  Writer w;
  w.put(kFormat);
  w.put(static_cast<std::uint32_t>(lineSkips_.size()));
  for (const auto& [pixels, skip] : lineSkips_) {
    w.put(static_cast<std::int32_t>(pixels));
    w.put(static_cast<std::int32_t>(skip));
  }
  w.put(static_cast<std::uint32_t>(glyphs_.size()));
  for (const auto& [key, e] : glyphs_) {
    w.put(static_cast<std::uint32_t>(std::get<0>(key)));
    w.put(static_cast<std::int32_t>(std::get<1>(key)));
    w.put(static_cast<std::uint8_t>(std::get<2>(key)));
    w.put(static_cast<std::uint8_t>(e.inked));
    w.put(e.advance);
    for (int v : {e.left, e.top, e.width, e.height, e.cellHeight})
      w.put(static_cast<std::int32_t>(v));
    // No length is written: parse() works it out as width times height for an inked glyph and 0
    // otherwise, so alpha must hold exactly that many bytes.
    w.out.insert(w.out.end(), e.alpha.begin(), e.alpha.end());
  }
  // A member is not moved implicitly on return; without the move the buffer would be copied.
  return std::move(w.out);
}

bool GlyphCache::parse(const std::vector<std::uint8_t>& payload) {
  Reader r(payload);
  std::uint32_t format = 0, lines = 0, glyphs = 0;
  if (!r.get(format) || format != kFormat || !r.get(lines))
    return false;
  for (std::uint32_t i = 0; i < lines; ++i) {
    std::int32_t pixels = 0, skip = 0;
    if (!r.get(pixels) || !r.get(skip))
      return false;
    lineSkips_[pixels] = skip;
  }
  if (!r.get(glyphs))
    return false;
  for (std::uint32_t i = 0; i < glyphs; ++i) {
    std::uint32_t codepoint = 0;
    std::int32_t pixels = 0;
    std::uint8_t bold = 0, inked = 0;
    std::int32_t box[5] = {};
    Entry e;
    if (!r.get(codepoint) || !r.get(pixels) || !r.get(bold) || !r.get(inked) || !r.get(e.advance))
      return false;
    for (std::int32_t& v : box) {
      if (!r.get(v))
        return false;
    }
    e.inked = inked != 0;
    e.left = box[0];
    e.top = box[1];
    e.width = box[2];
    e.height = box[3];
    e.cellHeight = box[4];
    // Checked before the multiplication, which caps a glyph at 4096 x 4096 bytes.
    if (e.width < 0 || e.height < 0 || e.width > 4096 || e.height > 4096)
      return false;
    std::size_t count = e.inked ? static_cast<std::size_t>(e.width) * e.height : 0;
    if (!r.bytes(count, e.alpha))
      return false;
    glyphs_[{static_cast<char32_t>(codepoint), pixels, bold != 0}] = std::move(e);
  }
  // Bytes left over mean the layout did not match, so the payload is refused.
  return r.atEnd();
}

}  // namespace engine
