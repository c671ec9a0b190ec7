/*
 * Builds shader variants on the null device and on an OpenGL device and compares the errors they
 * log. A helper walks each pass and keyword set of the named shaders and returns the captured log,
 * where an empty string means success. The first test does this for the shipped shaders, the
 * second for deliberately broken ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/window/WindowModule.h"
#include "tests/engine/support/AssetOverlay.h"

namespace {

using namespace engine;

// Every shader the game ships, by its name ("Hidden/Sky" for Shaders/Hidden/Sky.json).
std::vector<std::string> shippedShaders() {
  const auto folder = Paths::assets() / "Shaders";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json")
      names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
  }
  return names;
}

// Asks the device for every pass of every shader with every set of its keywords,
// and gives what it logged.
std::string prepareEverything(RenderModule& renderer, const std::vector<std::string>& names) {
  std::string log;
  Log::setCapture(&log);
  for (const std::string& name : names) {
    const Shader* shader = ShaderLibrary::find(name);
    if (!shader) {
      // A shader that cannot be found becomes a line in the result, so the caller's comparison
      // with "" fails and names it.
      log += "no shader " + name + "\n";
      continue;
    }
    const std::size_t keywords = shader->keywords().size();
    for (int pass = 0; pass < static_cast<int>(shader->passes().size()); ++pass) {
      // Counts through the keyword sets as bit masks: three keywords give 8 sets, and set 5
      // (binary 101) enables keywords 0 and 2. Each further keyword doubles the work.
      for (std::uint32_t set = 0; set < (1u << keywords); ++set) {
        // A new material per set, so that no keyword is carried over from the previous one.
        Material material(name);
        for (std::size_t k = 0; k < keywords; ++k) {
          if (set & (1u << k))
            material.enableKeyword(shader->keywords()[k]);
        }
        renderer.device().prepare(material, pass);
      }
    }
  }
  Log::setCapture(nullptr);
  return log;
}

}  // namespace

// Shaders are compiled when first drawn, so a broken one would only show where
// it is drawn: here every variant is built at once, on GL (compiled and linked)
// and on the null device (its sources), which must meet the same errors.
TEST(ShaderCompile, EveryShippedShaderPassAndKeywordSetBuildsOnBothDevices) {
  const std::vector<std::string> names = shippedShaders();
  // With an empty or misplaced folder the loops would find nothing to build and the test would
  // pass without checking a shader.
  ASSERT_GE(names.size(), 7u);
  {
    Engine engine;
    auto& headless = engine.addModule(std::make_unique<RenderModule>(RenderOptions{}));
    EXPECT_EQ(prepareEverything(headless, names), "");
  }
  // Has to be set before the window module starts SDL, which picks its video driver at that point;
  // "offscreen" needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  // The window module comes first because the renderer is given a pointer to it.
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 64, 64}, &windows));
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  EXPECT_EQ(prepareEverything(renderer, names), "");
}

TEST(ShaderCompile, ABrokenShaderIsReportedOnceByEitherDevice) {
  enginetest::AssetOverlay assets;
  // The fragment assigns an int to a vec4, which GLSL does not allow. Finding that takes a
  // compiler, so this shader is tried on the GL device alone; a missing file is noticed by both.
  assets.write("Shaders/Test/Broken.frag", "out vec4 fragColor;\nvoid main() { fragColor = 1; }\n");
  assets.write("Shaders/Test/Broken.json",
               R"({"passes": [{"vertex": "Fullscreen.vert", "fragment": "Test/Broken.frag"}]})");
  assets.write("Shaders/Test/NoFile.json",
               R"({"passes": [{"vertex": "Fullscreen.vert", "fragment": "Test/Missing.frag"}]})");
  auto errorsOf = [](const std::string& log) {
    std::size_t count = 0;
    // Searching on from one past the last hit counts every occurrence.
    for (std::size_t at = log.find("[error]"); at != std::string::npos;
         at = log.find("[error]", at + 1))
      ++count;
    return count;
  };
  {
    Engine engine;
    auto& headless = engine.addModule(std::make_unique<RenderModule>(RenderOptions{}));
    // The same name twice asks for the same variant twice, yet one error is expected: a failure is
    // remembered and not reported again.
    std::string log = prepareEverything(headless, {"Test/NoFile", "Test/NoFile"});
    EXPECT_EQ(errorsOf(log), 1u) << log;
    EXPECT_NE(log.find("Missing.frag"), std::string::npos) << log;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 64, 64}, &windows));
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  std::string log = prepareEverything(renderer, {"Test/Broken", "Test/Broken", "Test/NoFile"});
  // Three requests, two distinct failures: the repeated shader counts once, the missing file once.
  EXPECT_EQ(errorsOf(log), 2u) << log;
  EXPECT_NE(log.find("\"Test/Broken\" (fragment) does not compile"), std::string::npos) << log;
  EXPECT_NE(log.find("Missing.frag"), std::string::npos) << log;
}
