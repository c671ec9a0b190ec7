/*
 * Feeds single settings, valid and absurd, to the ad, sign-in and HTTP services and compares what
 * each then does, told as a short string. For each row the test clears the settings, parses the
 * value as JSON, sets its key and calls a helper. The ad and sign-in helpers first reset their
 * service, because its state is static and would carry over from the row before. The fixture keeps
 * persistent data in a fresh temporary folder for as long as the test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/runtime/Engine.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/RewardVideoAd.h"
#include "engine/sdk/RewardVideoOverlay.h"
#include "engine/sdk/SignInDialog.h"
#include "engine/sdk/SignInService.h"

using namespace engine;

namespace {

// The local services read settings a person may change; whatever they say, the
// services go on working with a sane value.
class ServiceSettings : public ::testing::Test {
 protected:
  ServiceSettings() {
    std::random_device rd;
    data_ = std::filesystem::temp_directory_path() /
            ("fs-service-settings-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(data_);
    Paths::setPersistentData(data_);
  }
  // The body runs before the members are destroyed, so the services are reset while the engine
  // still exists.
  ~ServiceSettings() override {
    AdSdk::resetForTests();
    SignInService::resetForTests();
    Settings::clear();
    Paths::setPersistentData({});
    // With an error code a failed removal is ignored; the throwing overload could end the process
    // from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  std::string videoStart() {
    AdSdk::resetForTests();
    AdSdk::init(AdConfig::Builder().appId("5000000").appName("test").build());
    std::string outcome;
    AdSdk::start([&](bool ok, const std::string& message) {
      outcome = ok ? "started" : "refused: " + message;
    });
    // The callback writes to a local by reference, so the wait has to come before the return.
    AdSdk::waitUntilStarted();
    return outcome;
  }

  // A load time of 0 lets the video arrive within one frame. Setting it leaves the key under test
  // in place, as only the test's loop clears the settings.
  std::string videoCountdown() {
    class Keep : public RewardVideoLoadListener {
     public:
      void onError(int, const std::string&) override {}
      void onRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> loaded) override { ad = loaded; }
      void onRewardVideoCached() override {}
      void onExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd>) override {}
      void onRewardVideoCached(std::shared_ptr<RewardVideoAd>) override {}
      std::shared_ptr<RewardVideoAd> ad;
    };
    Settings::set("ads.loadSeconds", 0);
    videoStart();
    auto keep = std::make_shared<Keep>();
    AdSdk::createAdNative().loadRewardVideoAd(AdSlot::Builder().codeId("900000000").build(), keep,
                                              true);
    engine.runFrames(1);
    if (!keep->ad)
      return "no video";
    keep->ad->showRewardVideoAd();
    engine.runFrames(1);
    return keep->ad->overlay() ? keep->ad->overlay()->countdownText() : "no countdown";
  }

  // The returned call is dropped, as an open dialog after one frame tells enough: a forced failure
  // such as code 80100 ends before any dialog. A throw becomes text, so that it fails its own row
  // and the others still run.
  std::string signIn() {
    SignInService::resetForTests();
    SignInService::initialize({});
    try {
      SignInService::loginWithStore();
    } catch (const std::exception& e) {
      return std::string("threw: ") + e.what();
    }
    engine.runFrames(1);
    return SignInService::openDialog() ? "asks the nickname" : "failed at once";
  }

  // A stream prints 300 as "300" and 0.05 as "0.05", where std::to_string would pad with zeros.
  static std::string httpTimeout() {
    std::ostringstream text;
    text << Http::defaultTimeoutSeconds();
    return text.str();
  }

  Engine engine;

 private:
  std::filesystem::path data_;
};

}  // namespace

TEST_F(ServiceSettings, FlagsAcceptTrueAndFalseAndNumbersAreKeptInRange) {
  struct Case {
    const char* key;
    const char* value;  // JSON
    std::function<std::string()> outcome;
    const char* expected;
  };
  const auto start = [this] { return videoStart(); };
  const auto countdown = [this] { return videoCountdown(); };
  // Needs this->, since inside its own initialiser the plain name means the lambda.
  const auto signIn = [this] { return this->signIn(); };
  const auto timeout = [] { return httpTimeout(); };
  // Numbers out of range go to the nearest limit (1e300 gives 300, -3 gives 1), while a value of
  // the wrong type, such as "long" or [3], gives the default, 5 or 10.
  const Case cases[] = {
      {"ads.initError", "true", start, "refused: the service refused to start"},
      {"ads.initError", "false", start, "started"},
      {"ads.initError", "\"init refused\"", start, "refused: init refused"},
      {"ads.initError", "7", start, "started"},
      {"ads.videoSeconds", "1e300", countdown, "300 秒"},
      {"ads.videoSeconds", "-3", countdown, "1 秒"},
      {"ads.videoSeconds", "\"long\"", countdown, "5 秒"},
      {"signin.failNextCode", "1e300", signIn, "asks the nickname"},
      {"signin.failNextCode", "80100", signIn, "failed at once"},
      {"http.timeoutSeconds", "1e300", timeout, "300"},
      {"http.timeoutSeconds", "-1", timeout, "0.05"},
      {"http.timeoutSeconds", "[3]", timeout, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    Settings::clear();
    Settings::set(c.key, Json::parse(c.value));
    EXPECT_EQ(c.outcome(), c.expected);
  }
}
