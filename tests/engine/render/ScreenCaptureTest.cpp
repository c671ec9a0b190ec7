#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TempAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/setup/EngineSetup.h"

namespace {

using namespace engine;

TEST(ScreenCapture, RequestedPictureIsWrittenInTheDataFolderAtTheEndOfTheFrame) {
  enginetest::TempAssets folders;
  auto engine = createEngine({});
  auto& camera = GameObject::create("Camera").addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = Color{1, 0, 0, 1};
  ScreenCapture::captureScreenshot("63871234567890Screenshot.png");
  engine->runFrames(1);
  auto file = folders.data() / "63871234567890Screenshot.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  Image picture = PngFile::read(file);
  EXPECT_EQ(picture.width(), 540);
  EXPECT_EQ(picture.height(), 960);
  EXPECT_FLOAT_EQ(picture.pixel(10, 10).r, 1.0f);
  auto absolute = std::filesystem::temp_directory_path() / "x.png";
  EXPECT_EQ(ScreenCapture::resolve(absolute.string()), absolute);
}

TEST(ScreenCapture, RelativeNamesCannotLeaveTheDataFolder) {
  enginetest::TempAssets folders;
  EXPECT_THROW(ScreenCapture::resolve("../outside.png"), std::invalid_argument);
  EXPECT_THROW(ScreenCapture::resolve("shots/../../outside.png"), std::invalid_argument);
  EXPECT_EQ(ScreenCapture::resolve("shots/a.png"), folders.data() / "shots/a.png");
}

}  // namespace
