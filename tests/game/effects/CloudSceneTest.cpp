/*
 * Checks the cloud feature's state in the loaded map without looking at a picture. Each test
 * begins after the map has run two frames, then reads VolumeCloud::Oneself, the cloud materials
 * and the count of render targets in use, with a resize, a scene change or a double click in
 * between. The screen size is set through a static call, so TearDown puts 540 x 960 back for
 * whichever test runs next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderModule.h"
#include "game/effects/GameControl.h"
#include "game/effects/VolumeCloud.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Map 1 as the game loads it: its camera draws with the renderer that lists the
// clouds, and its scene objects carry the cloud aids.
class CloudScene : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine->loadScene("Scenes/Map/Demo_Scene_Field");
    engine->runFrames(2);
  }
  void TearDown() override {
    engine::Screen::setSize(540, 960);
    GameFixture::TearDown();
  }
  engine::RenderTargetPool& pool() { return engine->module<engine::RenderModule>()->targets(); }
  // Only the press gets a frame here. The release is first seen in the next frame the caller runs,
  // so two clicks need a frame between them.
  void Click() {
    engine::Input::pressButton(0);
    engine->runFrames(1);
    engine::Input::releaseButton(0);
  }
};

TEST_F(CloudScene, TheMapRunsTheCloudFeatureWithTheBoundsOfItsCloudVolume) {
  VolumeCloud* clouds = VolumeCloud::Oneself;
  ASSERT_NE(clouds, nullptr);
  auto bake = engine::MaterialLibrary::load("Materials/VolumeCloud_Bake");
  EXPECT_EQ(clouds->Set.CloudMaterial, bake);
  EXPECT_EQ(clouds->Set.FrameBlocking, VolumeCloud::FrameBlock::_4x4);
  ASSERT_NE(clouds->Set.BlueNoiseTex, nullptr);
  EXPECT_EQ(clouds->Set.BlueNoiseTex->width(), 64);
  // Both materials take the bounds of the scene's cloud volume.
  engine::GameObject* volume = engine::GameObject::find("CloudVolume");
  ASSERT_NE(volume, nullptr);
  // The volume's position is its centre and its scale its full size, so its top lies half a scale
  // above the position.
  engine::Vec3 top = volume->transform().position() + volume->transform().localScale() * 0.5f;
  for (const char* path : {"Materials/VolumeCloud_Bake", "Materials/VolumeCloud_No3DTex"}) {
    engine::Vec4 max = engine::MaterialLibrary::load(path)->getVector("_BoundBoxMax");
    EXPECT_FLOAT_EQ(max.y, top.y) << path;
  }
  EXPECT_NE(clouds->_cloudTex_game[0], nullptr);
  EXPECT_NE(clouds->_cloudTex_game[1], nullptr);
}

TEST_F(CloudScene, NoTargetIsLeftInUseAfterAResizeOrAfterLeavingTheMap) {
  // The pair and nothing else is in use between frames.
  EXPECT_EQ(pool().inUseCount(), 2u);
  engine::Screen::setSize(720, 1280);
  // The old size's pair has to be given back within these frames, or the count below would exceed
  // two.
  engine->runFrames(2);
  EXPECT_EQ(pool().inUseCount(), 2u);
  // One cloud texel spans five pixels of the screen's width: 720 / 5 = 144.
  EXPECT_EQ(VolumeCloud::Oneself->_width_game, 144);

  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  EXPECT_EQ(VolumeCloud::Oneself, nullptr) << "the lobby's renderer lists no clouds";
  EXPECT_EQ(pool().inUseCount(), 0u);
}

TEST_F(CloudScene, ADoubleClickSwitchesToTheOtherCloudVariantAndItsCamera) {
  engine::GameObject* control = engine::GameObject::find("CloudControl");
  ASSERT_NE(control, nullptr);
  auto* gameControl = control->getComponent<GameControl>();
  ASSERT_NE(gameControl, nullptr);
  Click();
  engine->runFrames(3);  // 0.1 s at the map's frame rate
  Click();
  // No frame has run since the second release, so the switch must come with the second press.
  EXPECT_FALSE(gameControl->usesBakeVariant());
  EXPECT_EQ(VolumeCloud::Oneself->Set.CloudMaterial,
            engine::MaterialLibrary::load("Materials/VolumeCloud_No3DTex"));
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().name(), "Main Camera No3DTex");
  EXPECT_EQ(camera->renderer, "Map");
  engine->runFrames(2);
  EXPECT_NE(VolumeCloud::Oneself, nullptr) << "the other camera draws with the same renderer";
}

}  // namespace
