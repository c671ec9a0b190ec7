#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/PanelControlSlot.h"
#include "game/menus/AddMoneyPanel.h"
#include "game/menus/AdventurePanel.h"
#include "game/menus/HeroPanel.h"
#include "game/menus/LobbyPanel.h"
#include "game/menus/OnHookPanel.h"
#include "game/menus/WeaponPanel.h"
#include "game/menus/WeaponUI.h"
#include "tests/game/support/LobbyFixture.h"

// Each lobby panel rendered offscreen as the player sees it at 540 x 960, written as
// a picture, and each of its shown controls found in the picture where its template
// puts it: hiding the control changes pixels inside its rectangle and nowhere else.

namespace {

class PanelPictures : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    renderer = engine->module<engine::RenderModule>();
    if (!renderer || !renderer->drawsPixels())
      GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  }
  engine::EngineOptions engineOptions() const override { return offscreenOptions(); }

  engine::Image frame() {
    engine->runFrames(1);
    engine::Image picture;
    EXPECT_TRUE(renderer->device().readFrame(picture));
    return picture;
  }

  // Stops what moves by itself (particles, countdowns, the sword's turn), so that two
  // frames differ only by what the test changes.
  void holdStill() {
    // The pointer off every control: a hovered one is drawn tinted.
    engine::Input::movePointer({1, 1});
    engine::Time::setTimeScale(0);
    if (WeaponPanel* swords = panel<WeaponPanel>()) {
      for (WeaponUI* turn : swords->WeaponRoot->gameObject().getComponentsInChildren<WeaponUI>())
        turn->setEnabled(false);
    }
    engine->runFrames(2);
  }

  void save(const engine::Image& picture, const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "lobby-panels";
    std::filesystem::create_directories(folder);
    engine::PngFile::write(picture, folder / (name + ".png"));
  }

  // Pixels that differ between two frames, as a box from the lower-left; empty when none do.
  static engine::Rect changed(const engine::Image& a, const engine::Image& b) {
    int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        engine::Color p = a.pixel(x, y), q = b.pixel(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.06f)
          continue;
        int up = a.height() - 1 - y;  // pictures are stored from the top
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, up), y1 = std::max(y1, up);
      }
    }
    if (x1 < 0)
      return {};
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
  }

  // The rectangles of an object and of everything below it, as one box.
  static engine::Rect extent(engine::GameObject& object) {
    engine::Rect box = engine::ui::RectTransform::of(object).screenRect();
    for (engine::Transform* child : object.transform().children()) {
      if (child->gameObject().activeSelf() &&
          child->gameObject().getComponent<engine::ui::RectTransform>())
        box = unite(box, extent(child->gameObject()));
    }
    return box;
  }
  static engine::Rect unite(engine::Rect a, engine::Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
  }

  // Every shown control the panel declares: on screen, and drawn inside its own
  // rectangle and those of its parts (frames, labels, a lock over a picture).
  void expectControlsDrawnWhereTheTemplatePutsThem(UIPanelBase& panel, const engine::Image& whole) {
    const float reach = 2.0f;  // pixels of smoothing at the edges
    int checked = 0;
    for (PanelControlSlot* slot : panel.DeclaredControls()) {
      engine::GameObject& object = panel.GetControl<engine::Component>(slot->Name())->gameObject();
      if (!object.activeInHierarchy())
        continue;
      SCOPED_TRACE(slot->Name());
      engine::Rect own = engine::ui::RectTransform::of(object).screenRect();
      EXPECT_GE(own.x, -0.5f);
      EXPECT_GE(own.y, -0.5f);
      EXPECT_LE(own.xMax(), 540.5f);
      EXPECT_LE(own.yMax(), 960.5f);
      engine::Rect rect = extent(object);
      object.setActive(false);
      engine::Rect drawn = changed(whole, frame());
      object.setActive(true);
      ASSERT_GT(drawn.width, 0.0f) << "nothing of it is drawn";
      SCOPED_TRACE(::testing::Message()
                   << "drawn " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
                   << drawn.height << ", placed " << rect.x << "," << rect.y << " " << rect.width
                   << "x" << rect.height);
      EXPECT_GE(drawn.x, rect.x - reach);
      EXPECT_GE(drawn.y, rect.y - reach);
      EXPECT_LE(drawn.xMax(), rect.xMax() + reach);
      EXPECT_LE(drawn.yMax(), rect.yMax() + reach);
      ++checked;
    }
    EXPECT_GT(checked, 3);
    // Everything shown again: the picture is as it was.
    EXPECT_EQ(changed(whole, frame()).width, 0.0f);
  }

  template <class T>
  void check(const std::string& name) {
    holdStill();
    engine::Image whole = frame();
    save(whole, name);
    T* shown = panel<T>();
    ASSERT_NE(shown, nullptr);
    expectControlsDrawnWhereTheTemplatePutsThem(*shown, whole);
  }

  void openLobbyTab(const char* tab) {
    open<LobbyPanel>(UILayer_Enum::Middle);
    engine->runFrames(1);
    if (tab)
      click(*panel<LobbyPanel>(), tab);
  }

  engine::RenderModule* renderer = nullptr;
};

}  // namespace

TEST_F(PanelPictures, Lobby) {
  openLobbyTab(nullptr);
  check<LobbyPanel>("LobbyPanel");
}

TEST_F(PanelPictures, Adventure) {
  openLobbyTab(nullptr);
  check<AdventurePanel>("AdventurePanel");
  click(*panel<AdventurePanel>(), "BtnRight");  // a locked map
  check<AdventurePanel>("AdventurePanelLocked");
}

TEST_F(PanelPictures, Heroes) {
  openLobbyTab("BtnHero");
  check<HeroPanel>("HeroPanel");
  click(*panel<HeroPanel>(), "BtnComItem_3");  // a hero for stones
  check<HeroPanel>("HeroPanelLocked");
}

TEST_F(PanelPictures, Swords) {
  openLobbyTab("BtnWeapon");
  check<WeaponPanel>("WeaponPanel");
}

TEST_F(PanelPictures, Grants) {
  openLobbyTab(nullptr);
  waitForServerTime();
  GameUtil::ShowAddMoney(false);
  engine->runFrames(2);
  check<AddMoneyPanel>("AddMoneyPanel");
}

TEST_F(PanelPictures, Retreat) {
  openLobbyTab(nullptr);
  waitForServerTime();
  user().OnHookTime = now() - 11 * 3600;  // the doubled claim on offer
  GameUtil::ShowOnHookPanel();
  engine->runFrames(2);
  check<OnHookPanel>("OnHookPanel");
}
