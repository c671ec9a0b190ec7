/*
 * Moves a camera and checks where a ParallaxLayer ends up, with the layer built from a JSON
 * description as scene objects are. Each test runs a frame before the move under test, so that the
 * layer starts from a known camera position.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/game/support/GameFixture.h"

namespace {

class SceneAids : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    camera = &engine::GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
  }
  // `fields` is pasted into the component's JSON as it stands, so it must be complete members
  // without a trailing comma.
  engine::GameObject& Layer(const std::string& fields) {
    auto description = engine::Json::parse(
        R"({"name": "Layer", "position": [3, 4, 5], "components": [{"type": "ParallaxLayer", )" +
        fields + "}]}");
    return engine::Resources::instantiateDescription(description);
  }
  engine::GameObject* camera = nullptr;
};

TEST_F(SceneAids, AHorizontalLayerFollowsHalfOfTheCamerasSidewaysMovementOnly) {
  engine::GameObject& layer = Layer(R"("multiplier": 0.5, "horizontalOnly": true)");
  engine->runFrames(1);
  camera->transform().setPosition({10, 0, 0});
  engine->runFrames(1);
  // 3 + 0.5 * 10 = 8.
  EXPECT_FLOAT_EQ(layer.transform().position().x, 8.0f);
  camera->transform().setPosition({10, 7, -20});
  engine->runFrames(1);
  engine::Vec3 p = layer.transform().position();
  // Still 8: a further frame with the camera's x unchanged must not add the shift again.
  EXPECT_FLOAT_EQ(p.x, 8.0f);
  EXPECT_FLOAT_EQ(p.y, 4.0f);
  EXPECT_FLOAT_EQ(p.z, 5.0f);
}

TEST_F(SceneAids, AFullLayerKeepsItsStartOffsetFromTheCameraInAllAxes) {
  camera->transform().setPosition({1, 1, 1});
  engine::GameObject& layer = Layer(R"("multiplier": 1, "horizontalOnly": false)");
  engine->runFrames(1);
  camera->transform().setPosition({-6, 30, 41});
  engine->runFrames(1);
  engine::Vec3 offset = layer.transform().position() - camera->transform().position();
  // The start offset is (3, 4, 5) - (1, 1, 1) = (2, 3, 4), so the layer should now stand at (-4,
  // 33, 45).
  EXPECT_NEAR(offset.x, 2.0f, 1e-4f);
  EXPECT_NEAR(offset.y, 3.0f, 1e-4f);
  EXPECT_NEAR(offset.z, 4.0f, 1e-4f);
}

}  // namespace
