/*
 * Brings up the ad SDK and registers this component as the game's rewarded-video front. awake
 * records the main thread, then start configures, initialises and starts the SDK. When the SDK
 * reports back, registration is posted to the next main-loop frame, where SenceManger's ADExample
 * is set. From then on, load and show requests made through it are passed to ExampleRewardAd.
 */
#include "game/online/Example.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdSdk.h"
#include "engine/tasks/MainThread.h"
#include "engine/ui/Text.h"
#include "game/flow/SenceManger.h"
#include "game/online/ExampleRewardAd.h"
#include "game/online/MediationLocalConfig.h"

// Set in awake. Until then it holds the default id, which matches no running thread, so
// OnMainThread answers "False" and SetInformation ignores its text.
std::thread::id Example::MainThreadId;
int Example::MNowPlayAgainCount = 0;
int Example::MNextPlayAgainCount = 0;
bool Example::useMediation = true;

void Example::serialize(engine::Fields& fields) {
  fields.field("information", information);
}

void Example::awake() {
  MainThreadId = std::this_thread::get_id();
  // The object has to outlast the scene it was loaded in, because SenceManger keeps using it as
  // the front.
  engine::GameObject::dontDestroyOnLoad(gameObject());
}

void Example::start() {
  InitADSDK();
}

const char* Example::OnMainThread() {
  return std::this_thread::get_id() == MainThreadId ? "True" : "False";
}

// The label is touched on the main thread only. Text from another thread is dropped, not queued,
// so callers cannot count on it appearing.
void Example::SetInformation(const std::string& text) {
  if (std::this_thread::get_id() != MainThreadId)
    return;
  if (information)
    information->setText(text);
}

void Example::LoadRewardAd() {
  ExampleRewardAd::LoadReward(*this, true);
}

void Example::ShowRewardAd() {
  ExampleRewardAd::ShowReward(*this);
}

// The static useMediation is read once, while the config is built, so a change made after start
// has no effect on this setup.
void Example::InitADSDK() {
  engine::AdConfig config = engine::AdConfig::Builder()
                                .appId(engine::Settings::getString("ads.appId"))
                                .appName("Orvenna")
                                .useMediation(useMediation)
                                .debug(false)
                                .mediationConfig(GetMediationConfig())
                                .privacyConfig(GetPrivacyConfiguration())
                                .build();
  engine::AdSdk::init(config);
  // The SDK may answer after this object is destroyed; the Ref lets Register notice that, where a
  // bare this would dangle.
  engine::Ref<Example> self(this);
  engine::AdSdk::start([self](bool success, const std::string& message) {
    SdkInitCallback(self, success, message);
  });
}

engine::AdConfig::Mediation Example::GetMediationConfig() {
  engine::AdConfig::Mediation mediation;
  mediation.localConfig = MediationLocalConfig::CONFIG_JSON_STR;
  engine::AdConfig::UserSegment& segment = mediation.userSegment;
  segment.age = 18;
  segment.gender = "male";
  segment.channel = "channel_placeholder";
  segment.subChannel = "sub_channel_placeholder";
  segment.userId = "user_id_placeholder";
  segment.userValueGroup = "user_value_group_placeholder";
  segment.customInfos["customKey"] = "customValue";
  return mediation;
}

engine::AdConfig::Privacy Example::GetPrivacyConfiguration() {
  engine::AdConfig::Privacy privacy;
  privacy.canUsePhoneState = false;
  privacy.canUseRecordAudio = true;
  privacy.canUseLocation = false;
  // Passed although the location may not be used.
  privacy.latitude = 39.4;
  privacy.longitude = 115.7;
  privacy.mediation.canUseOaid = false;
  privacy.mediation.limitPersonalAds = false;
  privacy.mediation.programmaticRecommend = false;
  privacy.mediation.forbiddenCaid = false;
  return privacy;
}

// Static, so it touches no member of a front that may be gone, and logs the outcome either way. It
// leaves the registering to the posted task, as the callback's own thread is not assumed to be the
// main one.
void Example::SdkInitCallback(engine::Ref<Example> front, bool success,
                              const std::string& message) {
  engine::Log::debug(kLogPrefix, "sdk init finished, success: ", success ? "True" : "False",
                     ", message: ", message);
  // One frame of the main loop later, on the main thread, whatever `success` said.
  engine::MainThread::postNextFrame([front] { Register(front); });
}

void Example::Register(engine::Ref<Example> front) {
  // The front can disappear during the frame between the post and this call.
  if (!front)
    return;
  // A reference to SenceManger's own field, so the assignment at the end changes the registered
  // front. An earlier Example is destroyed with its whole object; a front of another type makes
  // the cast null and is merely replaced, and registering the same front twice destroys nothing.
  engine::Ref<RewardedVideoFront>& registered = SenceManger::Instance().ADExample;
  // Fronts survive scene loads, so the one this replaces would linger unseen.
  if (auto* previous = dynamic_cast<Example*>(registered.get());
      previous && previous != front.get())
    engine::GameObject::destroy(previous->gameObject());
  registered = front;
}
