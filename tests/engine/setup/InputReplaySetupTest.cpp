/*
 * Runs replay scripts against a headless engine and checks the outcome through the replay's
 * finished and failure states, the captured log and the live counts. The first fixture makes the
 * engine and the log capture; the second adds a canvas with one button, so that taps go through
 * the real layout and pointer handling. Scripts advance only as frames run, so each test adds its
 * replay, runs frames and then looks. The last test covers a signal ending the main loop.
 */
#include "engine/setup/InputReplaySetup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/QuitOnSignal.h"
#include "engine/setup/EngineSetup.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/TempAssets.h"

namespace {

using engine::GameObject;
using engine::InputReplay;
using engine::Log;

// Long enough to be still waiting when its host is destroyed, so that the count drops because of
// the host.
engine::Routine WaitAMinute() {
  co_await engine::waitRealSeconds(60);
}

class ReplaySetup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Capture starts before the engine is made and ends after it is gone, so messages from both
    // its start and its end land in log.
    Log::setCapture(&log);
    engine = engine::createEngine(engine::EngineOptions{});
  }
  void TearDown() override {
    engine.reset();
    Log::setCapture(nullptr);
  }
  bool logged(const std::string& text) const { return log.find(text) != std::string::npos; }

  enginetest::TempAssets assets;
  std::string log;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(ReplaySetup, WaitsForTheSceneAndAnObjectThenLogsTextsAndCounts) {
  assets.write("Scenes/Field.json", R"({ "objects": [ { "name": "Ground" } ] })");
  auto& replay = engine::addInputReplay(*engine, InputReplay::parse("WAIT_SCENE Field 1\n"
                                                                    "WAIT_OBJECT Gate 1\n"
                                                                    "TEXT Title\n"
                                                                    "COUNTS gate\n"
                                                                    "SHOT gate\n"
                                                                    "QUIT\n"));
  engine->loadScene("Scenes/Field");
  engine->runFrames(5);
  // Five frames are enough for the scene but Gate does not exist yet, so the script stands at its
  // second line. Gate is made after frame 5 and the wait holds at frame 6.
  EXPECT_TRUE(logged("WAIT_SCENE Field held at frame 2"));
  EXPECT_FALSE(replay.finished());
  GameObject::create("Gate");
  GameObject::create("Title").addComponent<engine::ui::Text>().setText("灵石 120");
  engine->runLoop(10);
  // The text after << is evaluated only when the check fails, so the empty failure of a good run
  // is not dereferenced.
  EXPECT_FALSE(replay.failure()) << *replay.failure();
  EXPECT_TRUE(replay.finished());
  EXPECT_TRUE(logged("WAIT_OBJECT Gate held at frame 6"));
  EXPECT_TRUE(logged("text of Title at frame 6: \"灵石 120\""));
  // The three objects are Ground from the scene, Gate and Title.
  EXPECT_TRUE(logged("live counts at gate: objects=3 components=2 tweens=0"));
  EXPECT_TRUE(logged("resident-kb="));
  EXPECT_TRUE(logged("no picture gate: nothing is drawn")) << "headless draws nothing";
}

TEST_F(ReplaySetup, AWaitForAnObjectThatIsBeingDestroyedDoesNotHold) {
  auto& gate = GameObject::create("Gate");
  // No frame runs between this and the replay, so the object is marked for destruction but not yet
  // cleared away when the wait looks for it.
  GameObject::destroy(gate);
  auto& replay = engine::addInputReplay(*engine, InputReplay::parse("WAIT_OBJECT Gate 0.1\n"));
  engine->runLoop(20);
  ASSERT_TRUE(replay.failure());
}

TEST_F(ReplaySetup, AWaitForOneObjectHoldsOnceItsTwinIsGone) {
  auto& older = GameObject::create("Front");
  GameObject::create("Holder");
  // The twin sits under Holder, so the wait has to count objects at any depth and not just the
  // roots.
  GameObject::create("Front", &GameObject::find("Holder")->transform());
  auto& replay = engine::addInputReplay(*engine, InputReplay::parse("WAIT_ONE Front 1\nQUIT\n"));
  engine->runLoop(5);
  EXPECT_FALSE(replay.finished()) << "two of that name";
  GameObject::destroy(older);
  engine->runLoop(5);
  EXPECT_FALSE(replay.failure()) << *replay.failure();
  EXPECT_TRUE(replay.finished());
}

TEST_F(ReplaySetup, LiveCountsFollowWhatIsCreatedAndWhatGoes) {
  // The checks compare with this baseline, so whatever the engine itself holds does not matter.
  auto before = engine->liveCounts();
  auto& holder = GameObject::create("Holder");
  auto& source =
      GameObject::create("Bell", &holder.transform()).addComponent<engine::AudioSource>();
  source.setClip(std::make_shared<engine::AudioClip>("bell", std::vector<float>(4410, 0.1f)));
  // Looping keeps the short clip sounding until its object goes.
  source.setLoop(true);
  source.play();
  float value = 0;
  // Not tied to holder, so it ends only by running out: the 600 frames below have to cover its 5
  // seconds.
  engine::Tween::floatFromTo(0, 1, 5, [&](float v) { value = v; });
  engine::Routines::start(WaitAMinute(), holder);
  auto during = engine->liveCounts();
  EXPECT_EQ(during.objects, before.objects + 2);
  EXPECT_EQ(during.components, before.components + 1);
  EXPECT_EQ(during.tweens, before.tweens + 1);
  EXPECT_EQ(during.routines, before.routines + 1);
  EXPECT_EQ(during.soundSources, before.soundSources + 1);

  GameObject::destroy(holder);
  // Holder and its child Bell leave the object count at once, before any frame has run.
  EXPECT_EQ(engine->liveCounts().objects, before.objects) << "on its way out already";
  engine->runFrames(600);
  auto after = engine->liveCounts();
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.components, before.components);
  EXPECT_EQ(after.tweens, before.tweens) << "the tween finished";
  EXPECT_EQ(after.routines, before.routines) << "its host is gone";
  EXPECT_EQ(after.soundSources, before.soundSources);
}

// Headless, where no picture is drawn, a name the data folder cannot hold still
// fails its line: a script is not found wrong only once it runs with pictures.
TEST_F(ReplaySetup, APictureNameThatLeadsOutOfTheDataFolderFailsItsLine) {
  // A sibling of the data folder, reached through the link made below. "out/x" has no ".." in it,
  // so only resolving the link shows that it leads outside.
  const auto outside = assets.data().parent_path() / "outside";
  std::filesystem::create_directories(outside);
  std::filesystem::create_directory_symlink(outside, assets.data() / "out");
  // The name, and the reason expected in the failure; null means the name is accepted.
  const std::pair<std::string, const char*> cases[] = {
      {"/tmp/x", "SHOT /tmp/x: screenshot name \"/tmp/x.png\" is absolute"},
      {"../x", "SHOT ../x: screenshot name \"../x.png\" leaves the data folder"},
      {"out/x", "SHOT out/x: screenshot name \"out/x.png\" leads out of the data folder"},
      {"shots/x", nullptr},
  };
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    // Destroys the old engine first; assignment alone would build the new one while the old still
    // lived.
    engine.reset();
    engine = engine::createEngine(engine::EngineOptions{});
    auto& replay = engine::addInputReplay(
        *engine, InputReplay::parse("COUNTS start\nSHOT " + name + "\nQUIT\n"));
    engine->runLoop(10);
    if (!why) {
      EXPECT_FALSE(replay.failure()) << *replay.failure();
      EXPECT_TRUE(replay.finished());
      continue;
    }
    ASSERT_TRUE(replay.failure());
    EXPECT_EQ(replay.failure()->rfind("input replay line 2: ", 0), 0u) << *replay.failure();
    EXPECT_NE(replay.failure()->find(why), std::string::npos) << *replay.failure();
  }
  // None of the refused names may have put a file behind the link.
  EXPECT_TRUE(std::filesystem::is_empty(outside));
}

// A panel on a canvas, as the game's panels show: its button BtnGo, away from the
// middle of the screen, with a label that takes no pointer. All public, for the
// cases' changes to reach.
class ReplayTaps : public ReplaySetup {
 public:
  // Also called by hand for each case below, so it has to put back everything a case can change,
  // including the click count and the static input state.
  void SetUp() override {
    ReplaySetup::SetUp();
    engine::Input::reset();
    clicks = 0;
    engine::Screen::setSize(540, 960);  // half the canvas's reference size
    GameObject::create("EventSystem").addComponent<engine::ui::EventSystem>();
    GameObject& canvas = GameObject::create("Canvas");
    canvas.addComponent<engine::ui::Canvas>();
    panel = &GameObject::create("Panel", &canvas.transform());
    engine::ui::RectTransform::of(*panel).stretchToParent();
    button = &rectangle(*panel, "BtnGo", {-250, 400}, {300, 120});
    button->addComponent<engine::ui::Image>();
    button->addComponent<engine::ui::Button>().addClickListener([this] { ++clicks; });
    // The label fills its button, so a tap at the button's centre meets the label first and still
    // has to click the button.
    rectangle(*button, "Label", {0, 0}, {300, 120}).addComponent<engine::ui::Text>().setText("去");
  }
  // Makes a child placed by its offset from the anchor, in canvas units rather than screen pixels.
  GameObject& rectangle(GameObject& parent, const std::string& name, engine::Vec2 at,
                        engine::Vec2 size) {
    GameObject& object = GameObject::create(name, &parent.transform());
    auto& rect = engine::ui::RectTransform::of(object);
    rect.setAnchoredPosition(at);
    rect.setSizeDelta(size);
    return object;
  }

  GameObject* panel = nullptr;
  GameObject* button = nullptr;
  int clicks = 0;
};

TEST_F(ReplayTaps, ATapOnAShownControlClicksItAndOneNotShownOrCoveredFailsNamingItsLine) {
  // A null change becomes an empty std::function, which the loop tests before calling.
  struct Case {
    const char* name;
    const char* target;
    std::function<void(ReplayTaps&)> change;
    const char* failure;  // after "input replay line 2: TAP TARGET: "; none when it clicks
  };
  const Case cases[] = {
      {"the button", "BtnGo", nullptr, nullptr},
      {"under its panel", "Panel/BtnGo", nullptr, nullptr},
      {"by its label", "Panel/Label", nullptr, nullptr},
      {"moved", "Panel/BtnGo",
       [](ReplayTaps& t) {
         // Still on the screen: the canvas is 1080 by 1920, so it reaches 540 to each side of the
         // middle and 960 up and down. The tap has to follow the button's current place.
         engine::ui::RectTransform::of(*t.button).setAnchoredPosition({300, -700});
       },
       nullptr},
      {"hidden", "Panel/BtnGo", [](ReplayTaps& t) { t.button->setActive(false); },
       "no UI object of that name is shown"},
      {"not there", "Panel/BtnStop", nullptr, "no UI object of that name is shown"},
      {"off the screen", "BtnGo",
       [](ReplayTaps& t) {
         // 900 is beyond the 540 units between the middle and the right edge.
         engine::ui::RectTransform::of(*t.button).setAnchoredPosition({900, 0});
       },
       "its centre is off the screen"},
      {"covered", "BtnGo",
       [](ReplayTaps& t) {
         // As large as the canvas and a later sibling of the button, so it lies on top and takes
         // the pointer.
         t.rectangle(*t.panel, "Shade", {0, 0}, {1080, 1920}).addComponent<engine::ui::Image>();
       },
       "covered: a tap at its centre reaches \"Shade\""},
      {"faded out", "BtnGo",
       [](ReplayTaps& t) { t.panel->addComponent<engine::ui::CanvasGroup>().setAlpha(0); },
       "nothing at its centre takes the pointer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls this pair once per test, so the loop repeats it to give each case a new
    // engine and panel.
    TearDown();
    SetUp();
    if (c.change)
      c.change(*this);
    const std::string tap = std::string("TAP ") + c.target;
    auto& replay = engine::addInputReplay(
        *engine, InputReplay::parse("# the panel is up\n+2 " + tap + "\n+1 QUIT\n"));
    engine->runLoop(20);
    if (!c.failure) {
      EXPECT_FALSE(replay.failure()) << *replay.failure();
      EXPECT_TRUE(replay.finished());
      EXPECT_EQ(clicks, 1);
      continue;
    }
    ASSERT_TRUE(replay.failure());
    // The message quotes the command without the "+2" in front of it.
    EXPECT_EQ(*replay.failure(), "input replay line 2: " + tap + ": " + c.failure);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine::Input::getMouseButton(0)) << "nothing pressed";
  }
}

TEST(QuitOnSignal, ASignalEndsTheMainLoopAtTheEndOfItsFrame) {
  engine::Engine engine;
  engine.addModule(std::make_unique<engine::QuitOnSignal>());
  engine.runFrames(3);
  // The module's handler has replaced the default action, which would end the process. raise
  // returns only after the handler has run, so the signal can be read at once.
  std::raise(SIGTERM);
  EXPECT_EQ(engine::QuitOnSignal::received(), SIGTERM);
  engine.runLoop(100);
  // The loop was allowed 100 frames and ran none, so the count stays at 3.
  EXPECT_EQ(engine.clock().frameCount(), 3) << "no frame after the signal";
}

}  // namespace
