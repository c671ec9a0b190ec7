/*
 * Turns the command-line arguments into a LaunchOptions in one pass from left to right, and holds
 * the help text. Small helpers check numbers, sizes and picture names as they are met, and a
 * rejected argument throws std::invalid_argument, so the caller gets a complete result or none.
 * When an option is repeated, the later value replaces the earlier one.
 */
#include "engine/setup/LaunchOptions.h"

#include <stdexcept>

#include "engine/render/ScreenCapture.h"

namespace engine {

namespace {

// The number must use up the whole text: "12x" stops after 2 of 3 characters and is refused, and
// "-5" is refused for its sign. Empty text makes stoll throw with used equal to the size, 0, so it
// is the starting value of -1 that refuses it. A number too large for long long also throws and
// ends in the same message.
long long parseCount(const std::string& option, const std::string& text) {
  std::size_t used = 0;
  long long value = -1;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || value < 0) {
    throw std::invalid_argument(option + " needs a whole number of 0 or more, not \"" + text +
                                "\"");
  }
  return value;
}

void parseSize(const std::string& text, EngineOptions& options) {
  auto x = text.find('x');
  if (x == std::string::npos)
    throw std::invalid_argument("--size needs WIDTHxHEIGHT, not \"" + text + "\"");
  // "540x960" splits at index 3 into 540 and 960. Only the first x splits, so "64x64x64" leaves
  // "64x64" as the height, which parseCount refuses.
  long long w = parseCount("--size", text.substr(0, x));
  long long h = parseCount("--size", text.substr(x + 1));
  // Compared as long long, before the casts below, so a huge number cannot wrap into the allowed
  // range.
  if (w < 64 || h < 64 || w > 8192 || h > 8192) {
    throw std::invalid_argument("--size must be between 64x64 and 8192x8192");
  }
  options.width = static_cast<int>(w);
  options.height = static_cast<int>(h);
}

void checkScreenshotName(const std::string& name) {
  // Rethrown with the option's name in front, so the message tells the player which argument to
  // change.
  try {
    ScreenCapture::checkName(name);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument(std::string("--screenshot: ") + e.what());
  }
}

}  // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
  LaunchOptions out;
  out.engine.headless = false;
  // Moves the loop's own index onto the value, so the value is not read as an option next. With
  // "--frames 10" at index 0 it returns "10" and the loop goes on at 2. The value is taken
  // whatever it looks like: "--scene --headless" names a scene "--headless".
  auto value = [&](std::size_t& i, const std::string& option) -> const std::string& {
    if (i + 1 >= args.size())
      throw std::invalid_argument(option + " needs a value");
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still throws.
      out.help = true;
    } else if (a == "--headless") {
      out.engine.headless = true;
    } else if (a == "--offscreen") {
      out.engine.offscreen = true;
    } else if (a == "--frames") {
      out.frames = parseCount(a, value(i, a));
    } else if (a == "--scene") {
      out.scene = value(i, a);
    } else if (a == "--size") {
      parseSize(value(i, a), out.engine);
    } else if (a == "--screenshot") {
      out.screenshot = value(i, a);
      checkScreenshotName(out.screenshot);
    } else if (a == "--input") {
      out.inputScript = value(i, a);
    } else if (a == "--seed") {
      long long seed = parseCount(a, value(i, a));
      // 4294967295 is the largest value that fits in 32 bits; 4294967296 would become 0 in the
      // cast.
      if (seed > 0xFFFFFFFFLL)
        throw std::invalid_argument("--seed must be below 4294967296");
      out.seed = static_cast<std::uint32_t>(seed);
    } else if (a == "--gizmos") {
      out.gizmos = true;
    } else {
      throw std::invalid_argument("unknown option \"" + a + "\" (try --help)");
    }
  }
  return out;
}

std::string LaunchOptions::usage(const std::string& program) {
  // The default size, the default scene and the exit codes are written out as plain text here, so
  // a change to them elsewhere has to be repeated by hand.
  return "Usage: " + program +
         " [options]\n"
         "  --help             show this text\n"
         "  --headless         no window, no sound device; the clock advances one frame per loop\n"
         "  --offscreen        render for real without a display; the clock as with --headless\n"
         "  --size WxH         window or image size (default 540x960)\n"
         "  --frames N         quit after N frames\n"
         "  --scene PATH       start in another scene than Scenes/Main\n"
         "  --screenshot FILE  write the last frame as PNG before quitting (with --frames);\n"
         "                     FILE is a name inside the data folder\n"
         "  --input FILE       play a script from FILE: timed pointer and key events, waits\n"
         "                     for scenes and panels, pictures; a step that fails ends the\n"
         "                     game with exit code 3\n"
         "  --seed N           draw the same random numbers every run (maps, rivals, items)\n"
         "  --gizmos           draw the scenes' editor aids (cloud bounds, guides)\n"
         "One game at a time plays on a data folder: a second one started on it exits\n"
         "with code 4. Bad options exit with code 2.\n";
}

}  // namespace engine
