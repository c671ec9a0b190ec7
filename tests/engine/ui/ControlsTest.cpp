/*
 * Drives buttons, sliders, dropdowns and input fields with simulated pointer events or direct
 * calls, then checks their values, their looks and what their listeners heard. The fixture sets up
 * an event system and a canvas, and each test places its controls on that canvas with makeRect.
 * Pointer positions are screen coordinates, worked out from where the control was placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/RecordingDraw2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Controls : public uitest::UiFixture {
 protected:
  Controls() {
    GameObject::create("EventSystem").addComponent<EventSystem>();
    canvas = &makeCanvas();
  }
  GameObject* canvas = nullptr;
  // A control placed at {0, 0} on the canvas has its middle here, so one that is 400 wide spans x
  // from 340 to 740.
  const Vec2 centre{540, 960};
};

}  // namespace

TEST_F(Controls, AButtonShowsItsPressedLookWhileHeldOverIt) {
  GameObject& object = makeRect(*canvas, "BtnOk", {0, 0}, {200, 100});
  ui::Image& image = object.addComponent<ui::Image>();
  image.setColor({1, 0.5f, 0.5f, 1});
  Button& button = object.addComponent<Button>();
  button.pressedColor = {0.5f, 0.5f, 0.5f, 1};

  press(centre);
  uitest::RecordingDraw2D draw;
  canvas->getComponent<Canvas>()->drawOverlay(draw);
  // The drawn colour is the image's own colour times the button's tint, channel by channel: 1 x
  // 0.5, 0.5 x 0.5, 0.5 x 0.5.
  EXPECT_EQ(draw.calls.at(0).vertices.at(0).color, (Color{0.5f, 0.25f, 0.25f, 1}));
  pointerAt({10, 10});  // held, but off the button: normal look
  EXPECT_EQ(image.tint(), button.normalColor);
  release({10, 10});
  button.setInteractable(false);
  EXPECT_EQ(image.tint(), button.disabledColor);
}

TEST_F(Controls, SliderTakesItsValueFromThePointerAndMovesItsFill) {
  GameObject& track = makeRect(*canvas, "Volume", {0, 0}, {400, 40});
  track.addComponent<ui::Image>();
  GameObject& fill = makeRect(track, "Fill", {0, 0}, {0, 0});
  Slider& slider = track.addComponent<Slider>();
  slider.setRange(0, 10);
  slider.setFillRect(&RectTransform::of(fill));
  std::vector<float> heard;
  slider.addValueChangedListener([&](float v) { heard.push_back(v); });

  // This is x = 440 on a track that starts at 340, so 100 / 400 of the range 0 to 10 gives 2.5,
  // and the fill is 100 wide.
  press({540 - 200 + 100, 960});  // a quarter along
  EXPECT_NEAR(slider.value(), 2.5f, 1e-4f);
  EXPECT_NEAR(RectTransform::of(fill).screenRect().width, 100, 0.01f);
  pointerAt({540 + 400, 960});  // dragged past the end
  EXPECT_FLOAT_EQ(slider.value(), 10);
  release({540 + 400, 960});

  slider.setWholeNumbers(true);
  slider.setValue(3.4f);
  slider.setValue(3.2f);  // rounds to the same value: no news
  // The value is clamped to the lower bound 0, and the false argument keeps the listener from
  // hearing of it. That is why the list ends with 3 while the slider and its fill stand at 0.
  slider.setValue(-5, false);
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 3}));
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_FLOAT_EQ(RectTransform::of(fill).anchorMax().x, 0);
}

TEST_F(Controls, DropdownAndInputFieldKeepTheirLabelsInStep) {
  GameObject& dropObject = makeRect(*canvas, "Quality", {0, 0}, {300, 80});
  dropObject.addComponent<ui::Image>();
  GameObject& caption = makeRect(dropObject, "Caption", {0, 0}, {300, 80});
  RichText& captionText = caption.addComponent<RichText>();
  RichTextDropdown& dropdown = dropObject.addComponent<RichTextDropdown>();
  dropdown.setOptions({"低", "中", "<b>高</b>"});
  dropdown.setCaptionText(&captionText);
  std::vector<int> picked;
  dropdown.addValueChangedListener([&](int v) { picked.push_back(v); });
  // Each tap picks the next option and wraps after the last, so from index 0 the three taps report
  // 1, 2 and 0.
  tap(centre);
  tap(centre);
  tap(centre);
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(captionText.text(), "低");
  // An index past the end is clamped to the last option, and the caption follows with its markup
  // intact.
  dropdown.setValue(7);
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(captionText.text(), "<b>高</b>");

  GameObject& fieldObject = makeRect(*canvas, "InputName", {0, 300}, {300, 80});
  RichTextInputField& field = fieldObject.addComponent<RichTextInputField>();
  GameObject& shown = makeRect(fieldObject, "Text", {0, 0}, {300, 80});
  GameObject& hint = makeRect(fieldObject, "Placeholder", {0, 0}, {300, 80});
  field.setTextComponent(&shown.addComponent<RichText>());
  field.setPlaceholder(&hint.addComponent<Text>());
  // The placeholder shows while the field is empty and has to be off once text is set.
  EXPECT_TRUE(field.placeholder()->enabled());
  field.setCharacterLimit(3);
  field.setText("剑仙之路");  // four characters, three bytes each
  // The limit counts characters: a limit of three bytes would have kept only the first one.
  EXPECT_EQ(field.text(), "剑仙之");
  EXPECT_EQ(field.textComponent()->text(), "剑仙之");
  EXPECT_FALSE(field.placeholder()->enabled());
  std::string ended;
  field.addEndEditListener([&](const std::string& t) { ended = t; });
  field.submit();
  EXPECT_EQ(ended, "剑仙之");
}

TEST_F(Controls, AnInputFieldKeepsWellFormedUtf8AndDropsEveryOtherByte) {
  RichTextInputField& field =
      makeRect(*canvas, "InputName", {0, 0}, {300, 80}).addComponent<RichTextInputField>();
  // The literals are split because a hex escape takes in every hex digit that follows it: \xff
  // directly before b would be read as \xffb. The letter after each bad sequence must survive, so
  // a decoder may not skip ahead by the length that the lead byte promised.
  const std::pair<std::string, std::string> cases[] = {
      {"剑仙 é 🗡", "剑仙 é 🗡"},
      {"a\xff"
       "b\xfe",
       "ab"},
      {"\x80\xbf"
       "c",
       "c"},  // continuation bytes without a lead
      {"\xc3"
       "d",
       "d"},  // a sequence cut short
      {"\xe5\x89"
       "e",
       "e"},  // three bytes cut short
      {"\xc0\xaf"
       "f",
       "f"},  // an overlong '/'
      {"\xe0\x80\xaf"
       "g",
       "g"},  // an overlong three-byte form
      {"\xed\xa0\x80"
       "h",
       "h"},  // a surrogate
      {"\xf4\x90\x80\x80"
       "i",
       "i"},  // above U+10FFFF
      {"\xf0\x9f\x97\xa1\xf5"
       "j",
       "\xf0\x9f\x97\xa1"
       "j"},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    field.setText(typed);
    EXPECT_EQ(field.text(), kept);
  }
  field.setCharacterLimit(2);
  // The two invalid bytes vanish first, then the limit of 2 cuts the third character.
  field.setText("\xff剑\xff仙之");
  EXPECT_EQ(field.text(), "剑仙") << "dropped bytes do not count toward the limit";
}
