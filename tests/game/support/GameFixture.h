#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/SignInService.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/SingletonRegistry.h"
#include "game/foundation/UIManager.h"
#include "game/foundation/UIPanelBase.h"
#include "game/setup/GameSetup.h"

// A headless game with the shipped assets, a fresh data folder and no singletons
// left over from an earlier test.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    data_ = std::filesystem::temp_directory_path() /
            ("fs-game-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(data_);
    engine::Paths::setPersistentData(data_);
    engine::Device::overrideUniqueIdentifier("test-device");
    SingletonRegistry::resetAllForTests();
    engine::SignInService::resetForTests();
    engine::AdSdk::resetForTests();
    engine::Input::reset();
    engine::Settings::clear();
    engine::Settings::load();
    engine = CreateGameEngine(engineOptions());
  }
  void TearDown() override {
    // The world goes first: its destroy steps still reach the singletons. What the
    // singletons hold of it afterwards are references, which read as empty.
    engine.reset();
    engine::AdSdk::resetForTests();
    SingletonRegistry::resetAllForTests();
    engine::Paths::setPersistentData({});
    engine::Device::overrideUniqueIdentifier("");
    // A failed test keeps its data folder (log, pictures) to be looked at.
    if (!HasFailure()) {
      std::error_code ec;
      std::filesystem::remove_all(data_, ec);
    }
  }

  // Headless unless a test renders.
  virtual engine::EngineOptions engineOptions() const {
    engine::EngineOptions options;
    options.headless = true;
    return options;
  }
  // For a test that draws: the real renderer on an offscreen surface, 540 x 960.
  static engine::EngineOptions offscreenOptions() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::EngineOptions options;
    options.headless = false;
    options.offscreen = true;
    return options;
  }

  static bool panelOpen(const std::string& name) {
    return UIManager::Instance().GetPanel<UIPanelBase>(name) != nullptr;
  }

  // Collects every tip posted while it lives.
  struct TipLog {
    std::vector<std::string> tips;
    void On(const MessageManager::TipsMessage& m) { tips.push_back(m.StrTips); }
    TipLog() { MessageManager::Instance().OnTipsMessageHandler.subscribe(this, &TipLog::On); }
    ~TipLog() { MessageManager::Instance().OnTipsMessageHandler.unsubscribe(this, &TipLog::On); }
  };

  std::filesystem::path data_;
  std::unique_ptr<engine::Engine> engine;
};
