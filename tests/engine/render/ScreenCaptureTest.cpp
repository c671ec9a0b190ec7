/*
 * Checks that screenshots are written at the end of a frame and that their names cannot lead out
 * of the data folder. The fixture builds a data folder with links pointing inside and outside it,
 * then tries names against the renderer, which reports failure and logs, and against resolve,
 * which throws. Afterwards the outside folder must list the same entries as before.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/TempAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "engine/setup/EngineSetup.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

TEST(ScreenCapture, RequestedPictureIsWrittenInTheDataFolderAtTheEndOfTheFrame) {
  enginetest::TempAssets folders;
  auto engine = createEngine({});
  auto& camera = GameObject::create("Camera").addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = Color{1, 0, 0, 1};
  ScreenCapture::captureScreenshot("63871234567890Screenshot.png");
  // The call above merely files a request; the picture is taken and written while this frame runs.
  engine->runFrames(1);
  auto file = folders.data() / "63871234567890Screenshot.png";
  ASSERT_TRUE(fs::exists(file));
  Image picture = PngFile::read(file);
  EXPECT_EQ(picture.width(), 540);
  EXPECT_EQ(picture.height(), 960);
  EXPECT_FLOAT_EQ(picture.pixel(10, 10).r, 1.0f);
}

// Everything under a folder, to see that nothing was written or made there.
std::vector<fs::path> contentsOf(const fs::path& folder) {
  std::vector<fs::path> out;
  // The iterator lists links to folders but does not descend into them, and paths are made
  // relative so that two listings can be compared.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    out.push_back(fs::relative(entry.path(), folder));
  return out;
}

// A data folder with links in it, one folder outside it that must stay as it is.
class PictureNames : public ::testing::Test {
 protected:
  PictureNames() {
    outside = folders.data().parent_path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "precious.png") << "not to be overwritten";
    fs::create_directories(data() / "real");
    fs::create_directory_symlink(outside, data() / "out");
    fs::create_directory_symlink(data() / "real", data() / "in");
    fs::create_symlink(outside / "precious.png", data() / "onto-precious.png");
    fs::create_symlink(outside / "new.png", data() / "onto-new.png");
    // Capturing begins before the engine exists, and the destructor ends it before any member is
    // destroyed, so the engine's shutdown does not write into the string.
    Log::setCapture(&log);
    engine = createEngine({});
    engine->runFrames(1);
  }
  ~PictureNames() override { Log::setCapture(nullptr); }
  // Canonical, because resolve returns paths with links followed; a temporary folder that itself
  // lies behind a link would otherwise never compare equal.
  fs::path data() const { return fs::canonical(folders.data()); }

  // Members are destroyed in reverse order: the engine goes first, while its data folder is still
  // there.
  enginetest::TempAssets folders;
  fs::path outside;
  std::string log;
  std::unique_ptr<Engine> engine;
};

TEST_F(PictureNames, AreTakenInsideTheDataFolderOnly) {
  struct Case {
    std::string name;
    const char* writtenAt;  // in the data folder; nullptr: refused
  };
  // A name is judged by where it ends up, not by how it is spelled. "./shots/../b.png" shortens to
  // "b.png" and is accepted, and "in/c.png" follows a link that stays inside, to "real/c.png".
  // "shots/.." is refused because it names the folder itself, and "shots/day-1/a.png" needs its
  // missing folders made.
  const Case cases[] = {
      {(outside / "abs.png").string(), nullptr},
      {"/tmp/fs-screen-capture-absolute.png", nullptr},
      {"../outside/up.png", nullptr},
      {"shots/../../outside/up.png", nullptr},
      {"out/through-link.png", nullptr},
      {"out/deeper/through-link.png", nullptr},  // and no folder made out there
      {"onto-precious.png", nullptr},
      {"onto-new.png", nullptr},
      {"", nullptr},
      {"shots/", nullptr},
      {"shots/..", nullptr},
      {"shots/day-1/a.png", "shots/day-1/a.png"},
      {"./shots/../b.png", "b.png"},
      {"in/c.png", "real/c.png"},
  };
  const auto before = contentsOf(outside);
  auto* renderer = engine->module<RenderModule>();
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\"");
    // Emptied for each case, so that a failure message found below belongs to this name.
    log.clear();
    EXPECT_EQ(renderer->saveScreenshot(c.name), c.writtenAt != nullptr);
    if (c.writtenAt) {
      EXPECT_TRUE(fs::is_regular_file(data() / c.writtenAt));
      EXPECT_EQ(ScreenCapture::resolve(c.name), data() / c.writtenAt);
    } else {
      EXPECT_THROW(ScreenCapture::resolve(c.name), std::invalid_argument);
      // The renderer turns the exception into a logged line and a false result, so a bad name does
      // not end the frame loop.
      EXPECT_NE(log.find("screenshot failed: "), std::string::npos) << log;
    }
  }
  EXPECT_EQ(contentsOf(outside), before);
  EXPECT_FALSE(fs::exists("/tmp/fs-screen-capture-absolute.png"));
}

TEST_F(PictureNames, SayWhyTheyAreRefused) {
  const std::pair<std::string, const char*> cases[] = {
      {"/tmp/x.png", "screenshot name \"/tmp/x.png\" is absolute"},
      {"../x.png", "screenshot name \"../x.png\" leaves the data folder"},
      {"out/x.png", "leads out of the data folder (or nowhere) through a symbolic link"},
      {"shots/", "names a folder, not a file"},
      {"", "a screenshot needs a file name"},
  };
  for (const auto& [name, why] : cases) {
    try {
      ScreenCapture::resolve(name);
      // Reached when resolve did not throw; without this line an accepted name would pass
      // unnoticed.
      ADD_FAILURE() << name << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
  // The check of the name alone looks at no file: a link is only seen by resolve.
  EXPECT_EQ(ScreenCapture::checkName("out/x.png"), fs::path("out/x.png"));
  EXPECT_THROW(ScreenCapture::checkName("/tmp/x.png"), std::invalid_argument);
}

}  // namespace
