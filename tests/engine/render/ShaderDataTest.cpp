/*
 * Checks how shaders described by JSON and GLSL files are loaded, split into keyword variants,
 * refused when malformed and fed with material values. The tests write their files through an
 * AssetOverlay and then ask ShaderLibrary, ShaderPreprocessor or a running Engine for the result.
 * The library remembers shaders and what it has already logged, so tests that query it directly
 * clear it before and after. It reports a refusal as a null pointer plus a log line, which
 * LogCapture collects, while ShaderPreprocessor throws. The test that reads pixels is skipped
 * where no OpenGL context can be made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShaderPreprocessor.h"
#include "engine/runtime/Engine.h"
#include "engine/window/WindowModule.h"
#include "tests/engine/support/AssetOverlay.h"

namespace {

using namespace engine;

// A shader of the test's own: its colour is a float, a colour, a vector, an int
// and a picture's red channel together, and its keyword _GREEN a second variant.
void writeProbeShader(const enginetest::AssetOverlay& assets) {
  // halfOf(1.0) is 0.5, a green value that no _Offset used here gives (0, 0.6 and 0.3), so it
  // marks the _GREEN branch beyond doubt.
  assets.write("Shaders/Test/Parts.glsl",
               "#include \"Common.glsl\"\nfloat halfOf(float v) { return v * 0.5; }\n");
  // Red is _Tint.r * _Gain, green is _Offset.y and blue mixes _Steps with the ramp's red and
  // width, so a wrong channel points to the uniform that failed to arrive.
  assets.write("Shaders/Test/Probe.frag",
               "#include \"Test/Parts.glsl\"\n"
               "#include \"Common.glsl\"\n"
               "in vec2 vUv;\n"
               "uniform float _Gain;\n"
               "uniform vec4 _Tint;\n"
               "uniform vec4 _Offset;\n"
               "uniform int _Steps;\n"
               "uniform sampler2D _Ramp;\n"
               "uniform vec4 _Ramp_TexelSize;\n"
               "out vec4 fragColor;\n"
               "void main() {\n"
               "  vec4 c = vec4(_Tint.r * _Gain, _Offset.y, float(_Steps) / 10.0, 1.0);\n"
               "  c.b *= texture(_Ramp, vec2(0.5)).r * _Ramp_TexelSize.z / 2.0;\n"
               "#ifdef _GREEN\n"
               "  c.g = halfOf(1.0);\n"
               "#endif\n"
               "  fragColor = c;\n"
               "}\n");
  // _Offset and _Ramp are left out of the properties on purpose of the checks on unset values.
  // Fullscreen.vert is not written here, so it has to be found outside the files this function
  // adds.
  assets.write("Shaders/Test/Probe.json",
               R"({"passes": [{"vertex": "Fullscreen.vert", "fragment": "Test/Probe.frag"}],
                   "keywords": ["_GREEN"],
                   "properties": {"_Gain": 2, "_Tint": [0.25, 0, 0, 1], "_Steps": 3}})");
}

// The log writes into text through a raw pointer, so the destructor must detach it before the
// string dies. Captures do not nest: the end of an inner one switches capturing off instead of
// restoring the outer one.
struct LogCapture {
  std::string text;
  LogCapture() { Log::setCapture(&text); }
  ~LogCapture() { Log::setCapture(nullptr); }
};

TEST(ShaderData, StagesAreBuiltFromFilesWithIncludesOnceAndVariantDefines) {
  enginetest::AssetOverlay assets;
  writeProbeShader(assets);
  // Another test may have loaded a shader of the same name, so the library must forget it before
  // this overlay's files are read.
  ShaderLibrary::clear();
  const Shader* shader = ShaderLibrary::find("Test/Probe");
  ASSERT_NE(shader, nullptr);
  Material material("Test/Probe");
  material.enableKeyword("_GREEN");
  material.enableKeyword("_NOT_LISTED");  // only the shader's own keywords make variants
  ShaderVariant variant = shader->variantFor(material, 0);
  // _GREEN is the one keyword the probe lists, which gives 1. The unlisted keyword is enabled on
  // the material too and must leave this value as it is.
  EXPECT_EQ(variant.keywords, 1u);
  std::string text = shader->fragmentSource(variant);
  // rfind from position 0 can match only at the very start, so this is a starts-with check. GLSL
  // wants #version ahead of other code, and the defines must precede any #ifdef that tests them.
  EXPECT_EQ(text.rfind("#version 330 core\n#define _GREEN 1\n", 0), 0u) << text;
  EXPECT_EQ(text.find("_NOT_LISTED"), std::string::npos);
  // Common.glsl is named twice (directly and through Parts.glsl) and comes once.
  auto first = text.find("float fogAmount");
  // Stops the test if the marker is missing: npos + 1 wraps to 0, and the next search would then
  // quietly start over from the beginning.
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("float fogAmount", first + 1), std::string::npos);
  EXPECT_NE(text.find("float halfOf"), std::string::npos);

  LogCapture log;
  EXPECT_EQ(ShaderLibrary::findWithPass("Test/Probe", 0), shader);
  // The probe has one pass, so the values are -1, 1 and 9: below the range, the first index past
  // its end, and far beyond it.
  for (int pass : {-1, static_cast<int>(shader->passes().size()), 9})
    EXPECT_EQ(ShaderLibrary::findWithPass("Test/Probe", pass), nullptr) << pass;
  // Pass 9 is asked for a second time so that the count of its message below means something.
  EXPECT_EQ(ShaderLibrary::findWithPass("Test/Probe", 9), nullptr);
  const std::string noPass9 = "shader \"Test/Probe\" has no pass 9";
  auto noPass = log.text.find(noPass9);
  ASSERT_NE(noPass, std::string::npos) << log.text;
  EXPECT_EQ(log.text.find(noPass9, noPass + 1), std::string::npos) << "logged once";
  ShaderLibrary::clear();
}

TEST(ShaderData, BrokenDescriptionsAndIncludesNameTheFile) {
  enginetest::AssetOverlay assets;
  // The two files include each other, so the cycle closes only at the second level. The error is
  // expected to name the file that the build started from.
  assets.write("Shaders/Test/Loop.glsl", "#include \"Test/Loop2.glsl\"\n");
  assets.write("Shaders/Test/Loop2.glsl", "#include \"Test/Loop.glsl\"\n");
  assets.write("Shaders/Test/Missing.glsl", "#include \"Test/Nowhere.glsl\"\n");
  // Turns either outcome into text, so a build that wrongly succeeds yields "no error" and fails
  // the search instead of ending the test.
  auto errorOf = [](const std::string& file) {
    try {
      ShaderPreprocessor::build(file, {});
    } catch (const ShaderError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(errorOf("Test/Loop.glsl").find("\"Test/Loop.glsl\" includes itself"),
            std::string::npos);
  // Both names are needed: the missing file alone would not tell which include line asked for it.
  EXPECT_NE(errorOf("Test/Missing.glsl")
                .find("\"Test/Nowhere.glsl\" (included by \"Test/Missing.glsl\")"),
            std::string::npos);

  assets.write("Shaders/Test/NoPasses.json", R"({"passes": []})");
  // No stage files "a" and "b" are written, yet the blend value must still be what the log
  // complains about.
  assets.write("Shaders/Test/BadBlend.json",
               R"({"passes": [{"vertex": "a", "fragment": "b", "blend": "add"}]})");
  ShaderLibrary::clear();
  LogCapture log;
  EXPECT_EQ(ShaderLibrary::find("Test/NoPasses"), nullptr);
  EXPECT_EQ(ShaderLibrary::find("Test/BadBlend"), nullptr);
  EXPECT_EQ(ShaderLibrary::find("Test/Absent"), nullptr);
  // The repeated request must return null again without logging again, or a lookup made every
  // frame would flood the log.
  EXPECT_EQ(ShaderLibrary::find("Test/Absent"), nullptr);
  EXPECT_NE(log.text.find("\"Test/NoPasses\" has no \"passes\""), std::string::npos);
  EXPECT_NE(log.text.find("\"Test/BadBlend\": blend must be"), std::string::npos);
  auto absent = log.text.find("no shader \"Test/Absent\"");
  ASSERT_NE(absent, std::string::npos);
  EXPECT_EQ(log.text.find("no shader \"Test/Absent\"", absent + 1), std::string::npos)
      << "logged once";
  ShaderLibrary::clear();
}

// Defines and keywords become "#define" lines of every stage: a name (and for a
// define an optional "=VALUE") and nothing that could start another line.
TEST(ShaderData, DefinesAndKeywordsMustBeNamesWithAnOptionalValue) {
  enginetest::AssetOverlay assets;
  assets.write("Shaders/Test/Plain.frag", "void main() {}\n");
  struct Case {
    const char* list;  // "defines" or "keywords"
    std::string name;
    bool accepted;
  };
  // The refused entries either break out of the #define line (a line feed, a carriage return, a
  // backslash) or have the wrong form: an empty name, a leading digit, a space, an empty value, or
  // a value on a keyword.
  const Case cases[] = {
      {"defines", "LIT", true},
      {"defines", "STEPS=4", true},
      {"defines", "SCALE=-0.5", true},
      {"keywords", "_2X2", true},
      {"defines", "", false},
      {"defines", "TWO WORDS", false},
      {"defines", "A\n#version 100", false},
      {"defines", "LIT\r", false},
      {"defines", "1ST", false},
      {"defines", "STEPS=", false},
      {"defines", "STEPS=4 5", false},
      {"defines", "STEPS=4\\", false},  // a trailing backslash joins the next line
      {"defines", "=4", false},
      {"keywords", "K=1", false},
      {"keywords", "K\n", false},
  };
  LogCapture log;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.list) + " " + Json(c.name).dump());
    // Each case gets its own shader name, so the file of an earlier case cannot answer for a later
    // one.
    const std::string name = "Test/Names" + std::to_string(i);
    Json description = Json::parse(
        R"({"passes": [{"vertex": "Fullscreen.vert", "fragment": "Test/Plain.frag"}]})");
    Json names = Json::array();
    names.push(Json(c.name));
    // Defines belong to a single pass and keywords to the whole shader, so the same list goes to
    // different levels of the description.
    if (std::string(c.list) == "defines")
      description["passes"].at(0).set("defines", names);
    else
      description.set("keywords", names);
    // dump() escapes control characters, so a name with a line break is still valid JSON and
    // reaches the loader with the break intact.
    assets.write("Shaders/" + name + ".json", description.dump());
    ShaderLibrary::clear();
    // Empties the captured string but keeps the object, which the log still points to.
    log.text.clear();
    const Shader* shader = ShaderLibrary::find(name);
    EXPECT_EQ(shader != nullptr, c.accepted) << log.text;
    if (!c.accepted) {
      // The message must name both the shader and the list. Case 4, the empty define, has to log:
      // shader "Test/Names4": "defines".
      EXPECT_NE(log.text.find("shader \"" + name + "\": \"" + c.list + "\""), std::string::npos)
          << log.text;
    }
  }
  ShaderLibrary::clear();

  // A define without a value becomes 1, and one with a value is split at the equals sign, so
  // "STEPS=4" turns into "#define STEPS 4".
  std::string text = ShaderPreprocessor::build("Test/Plain.frag", {"LIT", "STEPS=4"});
  EXPECT_EQ(text.rfind("#version 330 core\n#define LIT 1\n#define STEPS 4\n", 0), 0u) << text;
  // build() has to check defines itself, because this call does not pass through the description
  // checks of ShaderLibrary.
  try {
    ShaderPreprocessor::build("Test/Plain.frag", {"A\n#define B"});
    ADD_FAILURE() << "a define with a line break was taken";
  } catch (const ShaderError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Test/Plain.frag\""), std::string::npos) << e.what();
  }
}

TEST(ShaderData, TheNullDevicePreparesOneVariantPerPassAndKeywordSet) {
  enginetest::AssetOverlay assets;
  writeProbeShader(assets);
  Engine engine;
  auto& renderer = engine.addModule(std::make_unique<RenderModule>(RenderOptions{}));
  // The cast is unchecked. It relies on a RenderModule with default options and no window module
  // having a NullGraphicsDevice.
  auto& device = static_cast<NullGraphicsDevice&>(renderer.device());
  GameObject::create("Camera").addComponent<Camera>();
  auto mesh = MeshFactory::box({1, 1, 1});
  auto addBox = [&](const char* shader, bool green) {
    auto& r = GameObject::create("Box").addComponent<MeshRenderer>();
    r.setMesh(mesh);
    r.material().setShader(shader);
    if (green)
      r.material().enableKeyword("_GREEN");
  };
  addBox("Test/Probe", false);
  addBox("Test/Probe", true);
  addBox("Test/Probe", true);
  addBox("Lit", false);
  LogCapture log;
  engine.runFrames(2);
  // The plain probe, the probe with _GREEN and Lit make 3, as the two green boxes share a variant.
  EXPECT_EQ(device.variants().size(), 3u);
  // Four boxes over two frames still read 4, so the figure covers one frame and the two green
  // boxes are not merged into one batch.
  EXPECT_EQ(device.stats().batches, 4);
  EXPECT_EQ(log.text.find("[error]"), std::string::npos) << log.text;
}

// Pixel (0, 0) of a target the probe shader filled.
Color probe(RenderModule& renderer, Material& material) {
  // The probe shader does not sample the source, which is there because blit takes one. It also
  // ignores vUv, so all pixels of the target come out alike and one is enough to read.
  RenderTexture* target = renderer.targets().get({8, 8});
  RenderTexture* source = renderer.targets().get({8, 8});
  renderer.device().blit(source, target, &material, 0);
  Image out;
  // The pixels are copied out before the target goes back to the pool, where it may be handed out
  // again.
  renderer.device().readTarget(*target, out);
  renderer.targets().release(target);
  renderer.targets().release(source);
  return out.pixel(0, 0);
}

TEST(ShaderData, MaterialValuesReachTheUniformsOfTheirNames) {
  // SDL picks its video driver when video starts, so this must be set before the window module is
  // created. The offscreen driver needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  enginetest::AssetOverlay assets;
  writeProbeShader(assets);
  Engine engine;
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 64, 64}, &windows));
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  Material material("Test/Probe");
  // The shader's defaults: red 0.25 x 2, no _Offset, 3 steps x a white 1x1 picture / 2.
  Color c = probe(renderer, material);
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
  EXPECT_NEAR(c.g, 0.0f, 0.01f);
  // 3 / 10 x 1 x 1 / 2 = 0.15. An unset _Ramp must therefore read as white with a width of 1, not
  // as black.
  EXPECT_NEAR(c.b, 0.15f, 0.01f);

  auto ramp = std::make_shared<Image>(4, 2, Color{0.5f, 0, 0, 1});
  material.setFloat("_Gain", 4.0f);
  material.setColor("_Tint", Color{0.2f, 0, 0, 1});
  material.setVector("_Offset", {0, 0.6f, 0, 0});
  material.setInt("_Steps", 2);
  material.setTexture("_Ramp", ramp);
  c = probe(renderer, material);
  // 0.2 x 4 = 0.8, so the values set on the material replace the shader's defaults.
  EXPECT_NEAR(c.r, 0.8f, 0.01f);
  EXPECT_NEAR(c.g, 0.6f, 0.01f);
  EXPECT_NEAR(c.b, 0.2f, 0.01f) << "2 steps x 0.5 red x 4 texels wide / 2";

  material.enableKeyword("_GREEN");
  EXPECT_NEAR(probe(renderer, material).g, 0.5f, 0.01f);
  material.disableKeyword("_GREEN");
  // Green returns to 0.6, which shows that switching variants leaves the material's own values
  // alone.
  EXPECT_NEAR(probe(renderer, material).g, 0.6f, 0.01f);

  // A property the material does not hold comes from the globals of that name.
  ShaderGlobals::setVector("_Offset", {0, 0.3f, 0, 0});
  // A new material is needed, since the first one holds its own _Offset of 0.6, which would hide
  // the global.
  Material plain("Test/Probe");
  EXPECT_NEAR(probe(renderer, plain).g, 0.3f, 0.01f);
  // The globals are static and would otherwise carry 0.3 into later tests.
  ShaderGlobals::clear();
}

}  // namespace
