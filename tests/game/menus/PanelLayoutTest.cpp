#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/sdk/RewardVideoOverlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/devaids/FPSDisplay.h"
#include "game/foundation/UIManager.h"
#include "tests/game/support/GameFixture.h"

// The text the game draws over every panel stays readable and out of the player's
// way: every panel template, laid out at 540 x 960 and at 1080 x 1920, keeps its
// controls out of the frame-time label's letters (top left) and out of the
// rewarded-video front's status line (along the bottom edge), and so does the
// video's own screen; the tips toast leaves the grants' countdowns to be read.

namespace {

namespace ui = engine::ui;
using engine::Rect;

struct ScreenSize {
  int width, height;
};
const ScreenSize kSizes[] = {{540, 960}, {1080, 1920}};

bool Meet(const Rect& a, const Rect& b) {
  const float e = 0.01f;  // edges that touch do not cover each other
  return a.x < b.xMax() - e && b.x < a.xMax() - e && a.y < b.yMax() - e && b.y < a.yMax() - e;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) +
         " x " + std::to_string(r.height);
}

std::string PathOf(engine::GameObject& object) {
  std::string path = object.name();
  for (engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

struct Control {
  std::string path;
  Rect rect;
};

// What a player sees or touches in a tree, shown now or not: every graphic and
// every control. Surfaces that span the whole width of the screen (backdrops,
// bars, the video's picture) are what the label and the status line are drawn on.
std::vector<Control> ControlsOf(engine::GameObject& root, int screenWidth) {
  std::vector<Control> out;
  auto add = [&](engine::Component& c) {
    engine::GameObject& object = c.gameObject();
    Rect rect = ui::RectTransform::of(object).screenRect();
    if (rect.width >= static_cast<float>(screenWidth) - 0.5f)
      return;
    std::string path = PathOf(object);
    for (const Control& known : out) {
      if (known.path == path)
        return;
    }
    out.push_back({path, rect});
  };
  for (auto* graphic : root.getComponentsInChildren<ui::Graphic>(true))
    add(*graphic);
  for (auto* selectable : root.getComponentsInChildren<ui::Selectable>(true))
    add(*selectable);
  return out;
}

std::vector<std::string> PanelTemplateNames() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::Paths::assets() / "Prefabs" / "UI")) {
    const std::string name = entry.path().stem().string();
    if (entry.is_regular_file() && entry.path().extension() == ".json" && name != "Canvas" &&
        name != "EventSystem")
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PanelLayout : public GameFixture {
 protected:
  void TearDown() override {
    engine::Screen::setSize(540, 960);
    GameFixture::TearDown();
  }

  // A template on the panel canvas, filling its layer as UIManager places panels.
  engine::GameObject& Lay(const std::string& path) {
    auto* layer = UIManager::Instance().GetLayerFather(UILayer_Enum::Middle);
    engine::GameObject& object = engine::Resources::instantiate(path, layer);
    ui::RectTransform::of(object).stretchToParent();
    return object;
  }

  // The main scene's status line of the rewarded-video front, on a canvas like its own.
  engine::GameObject& LayStatusLine() {
    engine::Json scene = engine::Resources::loadSceneDescription("Scenes/Main");
    engine::Json objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
      engine::Json front = objects.at(i);
      if (front["name"].asString() != "ADExample")
        continue;
      engine::Json children = front["children"];
      for (std::size_t j = 0; j < children.size(); ++j) {
        if (children.at(j)["name"].asString() == "information") {
          auto* layer = UIManager::Instance().GetLayerFather(UILayer_Enum::System);
          return engine::Resources::instantiateDescription(children.at(j), layer);
        }
      }
    }
    throw std::runtime_error("Scenes/Main has no ADExample/information");
  }

  void ExpectClear(engine::GameObject& root, const Rect& keepOut, const std::string& what,
                   int screenWidth) {
    for (const Control& c : ControlsOf(root, screenWidth)) {
      EXPECT_FALSE(Meet(c.rect, keepOut)) << c.path << " at " << Describe(c.rect) << " meets "
                                          << what << " at " << Describe(keepOut);
    }
  }
};

}  // namespace

TEST_F(PanelLayout, NoControlMeetsTheFrameTimeLabelOrTheVideoStatusLine) {
  const std::vector<std::string> names = PanelTemplateNames();
  ASSERT_GE(names.size(), 10u);
  for (const ScreenSize size : kSizes) {
    engine::Screen::setSize(size.width, size.height);
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const Rect label = FPSDisplay::TextBox(size.width, size.height);
    // The letters of the widest label: a good part of the width, and taller than
    // the label's own box, which they overflow.
    EXPECT_GT(label.width, size.width * 0.5f);
    EXPECT_GT(label.height, FPSDisplay::LabelBox(size.width, size.height).height * 2.0f);
    engine::GameObject& status = LayStatusLine();
    const Rect statusLine = ui::RectTransform::of(status).screenRect();
    EXPECT_LT(statusLine.y, size.height * 0.01f) << "along the bottom edge";
    EXPECT_GT(statusLine.width, size.width * 0.9f);

    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      engine::GameObject& panel = Lay("Prefabs/UI/" + name);
      ExpectClear(panel, label, "the frame-time label", size.width);
      ExpectClear(panel, statusLine, "the video front's status line", size.width);
      engine::GameObject::destroy(panel);
    }

    engine::RewardVideoOverlay& video = engine::RewardVideoOverlay::open({});
    video.play(5, "奖励视频");
    EXPECT_GE(ControlsOf(video.gameObject(), size.width).size(), 5u);
    ExpectClear(video.gameObject(), label, "the frame-time label", size.width);
    EXPECT_FALSE(Meet(ui::RectTransform::of(video.closeButton().gameObject()).screenRect(), label));
    video.close();
    engine::GameObject::destroy(status);
    engine->runFrames(1);
  }
}

TEST_F(PanelLayout, TheTipsToastLeavesTheGrantCountdownsInSight) {
  for (const ScreenSize size : kSizes) {
    engine::Screen::setSize(size.width, size.height);
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    engine::GameObject& grants = Lay("Prefabs/UI/AddMoneyPanel");
    engine::GameObject& toast = Lay("Prefabs/UI/SystemPanel");
    const Rect tip =
        ui::RectTransform::of(toast.transform().find("TipsRoot")->gameObject()).screenRect();
    int countdowns = 0;
    for (auto* graphic : grants.getComponentsInChildren<ui::Graphic>(true)) {
      engine::GameObject& object = graphic->gameObject();
      if (object.name() != "CountdownRoot")
        continue;
      ++countdowns;
      const Rect rect = ui::RectTransform::of(object).screenRect();
      EXPECT_FALSE(Meet(rect, tip)) << PathOf(object) << " at " << Describe(rect)
                                    << " is under the toast at " << Describe(tip);
    }
    EXPECT_EQ(countdowns, 3);
    engine::GameObject::destroy(grants);
    engine::GameObject::destroy(toast);
    engine->runFrames(1);
  }
}
