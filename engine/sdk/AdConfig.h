/*
 * Holds plain settings and a fluent builder that gathers them: each setter changes the builder's
 * own AdConfig and returns the builder for chaining, and build hands out the result. Nothing is
 * checked here, so a field that was not set keeps its default, an empty text, false or zero.
 */
#pragma once

#include <map>
#include <string>

namespace engine {

// What the game hands the rewarded-video service at initialisation, put together
// with AdConfig::Builder in the order the service documents.
struct AdConfig {
  struct UserSegment {
    int age = 0;
    std::string gender;
    std::string channel;
    std::string subChannel;
    std::string userId;
    std::string userValueGroup;
    std::map<std::string, std::string> customInfos;
  };
  struct Mediation {
    std::string localConfig;  // the mediation's own configuration, enciphered
    UserSegment userSegment;
  };
  struct MediationPrivacy {
    bool canUseOaid = false;
    bool limitPersonalAds = false;
    bool programmaticRecommend = false;
    bool forbiddenCaid = false;
  };
  struct Privacy {
    bool canUsePhoneState = false;
    bool canUseRecordAudio = false;
    bool canUseLocation = false;
    double latitude = 0.0;
    double longitude = 0.0;
    MediationPrivacy mediation;
  };

  std::string appId;
  std::string appName;
  bool useMediation = false;
  bool debug = false;
  Mediation mediation;
  Privacy privacy;

  // Only declared here: the builder holds an AdConfig by value, which needs the complete type.
  class Builder;
};

class AdConfig::Builder {
 public:
  Builder& appId(std::string id) {
    config_.appId = std::move(id);
    return *this;
  }
  Builder& appName(std::string name) {
    config_.appName = std::move(name);
    return *this;
  }
  Builder& useMediation(bool on) {
    config_.useMediation = on;
    return *this;
  }
  Builder& debug(bool on) {
    config_.debug = on;
    return *this;
  }
  // Replaces the whole block, user segment included; a second call does not merge with the first.
  Builder& mediationConfig(Mediation mediation) {
    config_.mediation = std::move(mediation);
    return *this;
  }
  Builder& privacyConfig(Privacy privacy) {
    config_.privacy = privacy;
    return *this;
  }
  // Returns a copy, so later changes to the builder do not reach a config already built.
  AdConfig build() const { return config_; }

 private:
  AdConfig config_;
};

}  // namespace engine
