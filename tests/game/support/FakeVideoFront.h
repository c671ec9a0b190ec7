#pragma once

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/sdk/AdSdk.h"
#include "game/flow/RewardedVideoFront.h"
#include "game/flow/SenceManger.h"

// A video front that only counts what it was asked for; a test completes or
// abandons the video itself.
class FakeVideoFront : public RewardedVideoFront {
  ENGINE_COMPONENT(FakeVideoFront)
 public:
  void LoadRewardAd() override { ++requests; }
  int requests = 0;

  // The scene's own front registers a frame after its service answers; once it has,
  // a fake takes its place for the rest of the test, across scene loads.
  static FakeVideoFront& takeOverFromScene(engine::Engine& engine) {
    engine::AdSdk::waitUntilStarted();
    engine.runFrames(1);
    engine::GameObject& ads = engine::GameObject::create("Ads");
    engine::GameObject::dontDestroyOnLoad(ads);
    auto& front = ads.addComponent<FakeVideoFront>();
    SenceManger::Instance().ADExample = &front;
    return front;
  }
};
