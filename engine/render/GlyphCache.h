#pragma once

// Engine-private: the glyphs of the first screen, as the font library drew them,
// kept between starts in the cache folder. Opening the fonts and drawing a
// screen's glyphs costs the first frame several milliseconds; a later start reads
// them back instead. Entries name the font files (with their size and time of
// change) and the font library's version, so other fonts are never answered from
// them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class GlyphCache {
 public:
  struct Entry {
    float advance = 0.0f;
    bool inked = false;  // false: nothing to draw, only the advance
    int left = 0, top = 0;
    int width = 0, height = 0;
    int cellHeight = 0;
    std::vector<std::uint8_t> alpha;  // width x height coverage, rows from the top
  };
  using Key = std::tuple<char32_t, int, bool>;  // codepoint, pixel size, bold

  // Reads what an earlier start kept for these fonts (nothing when it kept none).
  explicit GlyphCache(const std::vector<std::filesystem::path>& fonts);

  const Entry* find(const Key& key) const;
  // The line skip of the first font at a pixel size; -1 when it did not open.
  std::optional<int> lineSkip(int pixels) const;

  // What the font library gave this run, kept until save().
  void add(const Key& key, Entry entry);
  void addLineSkip(int pixels, int skip);
  // Whether anything was added that the cache folder does not hold yet.
  bool hasNew() const { return changed_; }
  // Writes every glyph and line skip known now, for the next start.
  void save();

 private:
  bool parse(const std::vector<std::uint8_t>& payload);
  std::vector<std::uint8_t> serialise() const;

  std::string description_;
  std::map<Key, Entry> glyphs_;
  std::map<int, int> lineSkips_;
  bool changed_ = false;
};

}  // namespace engine
