#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine {

namespace {

// Families that cover Chinese first; the Latin ones only as a last resort.
const char* const kFamilies[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC",
                                 "Droid Sans Fallback", "AR PL UMing CN",   "DejaVu Sans",
                                 "Liberation Sans",     "sans-serif"};

std::vector<std::filesystem::path> lookUp() {
  std::vector<std::filesystem::path> out;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config)
    return out;
  for (const char* family : kFamilies) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      std::filesystem::path path(reinterpret_cast<const char*>(file));
      std::error_code ec;
      if (std::filesystem::exists(path, ec) && std::find(out.begin(), out.end(), path) == out.end())
        out.push_back(path);
    }
    if (match)
      FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return out;
}

}  // namespace

std::vector<std::filesystem::path> FontLocator::candidates() {
  // Reading the font configuration takes a few milliseconds of the start; fonts
  // installed while the game runs are found at its next start.
  static const std::vector<std::filesystem::path> found = lookUp();
  return found;
}

}  // namespace engine
