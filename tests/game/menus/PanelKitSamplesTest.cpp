/*
 * Builds two sample screens from prefabs and checks that toggles, tabs, lists, gauges, sliders and
 * inputs are wired to the right children. Each test calls Open() first, which places the screen on
 * the middle layer and remembers its root; At() then looks up a component by path beneath that
 * root. The samples lie in the test assets, so the fixture adds that folder as an overlay and
 * removes it again afterwards. Many checks compare pointers, because a part that merely exists
 * could still be tied to the wrong object.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/foundation/UIManager.h"
#include "tests/game/support/GameFixture.h"

// The panel kit's sample screens (tools/kit_samples.py, written to tests/assets):
// what each block writes builds with the game's registry, wired as the block says.

namespace ui = engine::ui;

namespace {

class PanelKitSamples : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Paths::addAssetOverlay(engine::Paths::assets().parent_path() / "tests" / "assets");
  }
  void TearDown() override {
    // The overlay goes first and the cache after it, so no prefab loaded from the samples stays
    // around for a later test.
    engine::Paths::clearAssetOverlays();
    engine::Resources::clearCache();
    GameFixture::TearDown();
  }
  // On the panel canvas, so that the rectangles have their screen size.
  engine::GameObject& Open(const std::string& name) {
    auto* layer = UIManager::Instance().GetLayerFather(UILayer_Enum::Middle);
    engine::GameObject& o = engine::Resources::instantiate("Prefabs/Samples/" + name, layer);
    // Fills the layer, without which the rectangles compared below would not reflect the screen.
    ui::RectTransform::of(o).stretchToParent();
    root = &o;
    return o;
  }
  template <class T>
  T* At(const std::string& path) {
    // Null stands for a missing object as well as for a missing component, hence the null checks
    // before most parts are used.
    engine::Transform* t = root->transform().find(path);
    return t ? t->gameObject().getComponent<T>() : nullptr;
  }
  engine::GameObject* root = nullptr;
};

}  // namespace

TEST_F(PanelKitSamples, TogglesInAGroupShowTheirMarkAndSwitchEachOtherOff) {
  Open("KitSampleLobby");
  auto* modes = At<ui::ToggleGroup>("Modes");
  ASSERT_NE(modes, nullptr);
  ASSERT_EQ(modes->toggles().size(), 3u);
  auto* first = At<ui::Toggle>("Modes/Toggle_1");
  auto* third = At<ui::Toggle>("Modes/Toggle_3");
  EXPECT_EQ(first->group(), modes);
  EXPECT_EQ(first->graphic(), At<ui::Image>("Modes/Toggle_1/Checkmark"));
  EXPECT_TRUE(first->isOn());
  // Only the third toggle is touched; the first must go off through their group.
  third->setIsOn(true);
  EXPECT_FALSE(first->isOn());
  // The mark is hidden by disabling the graphic, so its object stays active.
  EXPECT_FALSE(first->graphic()->enabled());
  EXPECT_TRUE(third->graphic()->enabled());

  // Tabs mark the open one with their "Selected" child, side by side inside their bar.
  auto* tab2 = At<ui::Toggle>("Tabs/Tab_2");
  ASSERT_NE(tab2, nullptr);
  EXPECT_TRUE(tab2->isOn());
  EXPECT_EQ(tab2->graphic(), At<ui::Image>("Tabs/Tab_2/Selected"));
  engine::Rect bar =
      ui::RectTransform::of(root->transform().find("Tabs")->gameObject()).screenRect();
  // Starting at the bar's left edge makes the first tab prove that it lies inside. Each next tab
  // must begin where the last one ended or later, with 0.01 allowed for rounding.
  float lastRight = bar.x;
  for (const char* tab : {"Tabs/Tab_1", "Tabs/Tab_2", "Tabs/Tab_3"}) {
    engine::Rect r = ui::RectTransform::of(root->transform().find(tab)->gameObject()).screenRect();
    EXPECT_GE(r.x, lastRight - 0.01f) << tab;
    EXPECT_NEAR(r.height, bar.height, 0.01f) << tab;
    lastRight = r.xMax();
  }
  EXPECT_LE(lastRight, bar.xMax() + 0.01f);
}

TEST_F(PanelKitSamples, AScrollListMasksAndDragsItsContentOfCards) {
  Open("KitSampleLobby");
  auto* list = At<ui::ScrollRect>("CardList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->content(), At<ui::RectTransform>("CardList/Content"));
  EXPECT_NE(At<ui::RectMask>("CardList"), nullptr);
  EXPECT_FALSE(list->horizontal());
  EXPECT_NE(At<ui::Button>("CardList/Content/Card_4/BtnBuy"), nullptr);
  EXPECT_EQ(At<ui::Text>("CardList/Content/Card_1/BtnBuy/TxtPrice")->text(), "1000");
  EXPECT_FALSE(root->transform().find("BtnUnLock")->gameObject().activeSelf());
  // Passing true takes in inactive objects too, so pictures under the hidden BtnUnLock are checked
  // as well.
  for (auto* image : root->getComponentsInChildren<ui::Image>(true))
    EXPECT_FALSE(image->sprite().placeholder) << image->gameObject().name();
}

TEST_F(PanelKitSamples, GaugesCooldownsSlidersInputsAndTheStick) {
  Open("KitSampleBattle");
  // The cooldown is an image filled around a circle, unlike the gauge below, which fills sideways.
  auto* cooldown = At<ui::Image>("BtnSpeed/SkillCD");
  ASSERT_NE(cooldown, nullptr);
  EXPECT_EQ(cooldown->type(), ui::ImageType::Filled);
  EXPECT_EQ(cooldown->fillMethod(), ui::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(cooldown->fillAmount(), 0.35f);
  EXPECT_NE(At<ui::Button>("BtnSpeed"), nullptr);
  auto* gauge = At<ui::Image>("SpiritualPowerBg/SpiritualPower");
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->fillMethod(), ui::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.7f);

  auto* volume = At<ui::Slider>("Dialog/Volume");
  ASSERT_NE(volume, nullptr);
  // The slider moves the rectangles it refers to, so these must be the very children drawn on the
  // screen.
  EXPECT_EQ(volume->fillRect(), At<ui::RectTransform>("Dialog/Volume/Fill"));
  EXPECT_EQ(volume->handleRect(), At<ui::RectTransform>("Dialog/Volume/Handle"));
  EXPECT_FLOAT_EQ(volume->value(), 0.6f);

  auto* sound = At<ui::Toggle>("Dialog/ToggleSound");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->graphic(), At<ui::Image>("Dialog/ToggleSound/Box/Checkmark"));
  // A switch on its own belongs to no group; in one, turning another toggle on would switch it
  // off.
  EXPECT_EQ(sound->group(), nullptr);

  auto* name = At<ui::RichTextInputField>("Dialog/InputName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->textComponent(), At<ui::Text>("Dialog/InputName/Text"));
  // Nine characters go in and the last is cut. The limit counts characters and not bytes: the
  // eight that remain take 24 bytes in UTF-8.
  name->setText("青云子的道号太长了");
  EXPECT_EQ(name->text(), "青云子的道号太长");  // eight characters at most
  EXPECT_FALSE(name->placeholder()->enabled());

  // As a raycast target, the mask catches the pointer before it reaches what lies behind the
  // dialog.
  EXPECT_TRUE(At<ui::Image>("Mask")->raycastTarget());
  EXPECT_NE(root->transform().find("JoyStick/Handle"), nullptr);
  EXPECT_NE(At<ui::RawImage>("WeaponView"), nullptr);
}
