#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/PanelControlSlot.h"
#include "game/foundation/UIPanelBase.h"
#include "tests/game/support/GameFixture.h"

// Every shipped panel template against the game's own panel classes, built with the
// game's component registry: a template is named after the panel class it carries,
// holds every control that class declares, of its kind, and sets the class's object
// references; every panel class of the game has its template.

namespace {

// The templates under Prefabs/UI that are not panels: the canvas and its input object.
const std::set<std::string> kNotPanels = {"Canvas", "EventSystem"};

std::filesystem::path PanelFolder() {
  return engine::Paths::assets() / "Prefabs" / "UI";
}

// The panel templates by name; the folder's subfolders hold parts, not panels.
std::vector<std::string> PanelTemplateNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PanelFolder())) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The names of the object references a component serializes that are left empty.
class UnsetReferences : public engine::Fields {
 public:
  explicit UnsetReferences(engine::Component& component) { component.serialize(*this); }
  std::vector<std::string> names;

  bool reading() const override { return false; }
  void field(std::string_view, bool&) override {}
  void field(std::string_view, int&) override {}
  void field(std::string_view, float&) override {}
  void field(std::string_view, double&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, engine::Vec2&) override {}
  void field(std::string_view, engine::Vec3&) override {}
  void field(std::string_view, engine::Vec4&) override {}
  void field(std::string_view, engine::Quat&) override {}
  void field(std::string_view, engine::Color&) override {}
  void field(std::string_view, std::vector<int>&) override {}
  void field(std::string_view, std::vector<float>&) override {}
  void field(std::string_view, std::vector<std::string>&) override {}
  void field(std::string_view, std::vector<engine::Vec3>&) override {}
  void field(std::string_view, engine::Json&) override {}

 protected:
  void objectRef(std::string_view name, engine::GameObject* current, Assign) override {
    if (!current)
      names.emplace_back(name);
  }
  void objectRefList(std::string_view name, const std::vector<engine::GameObject*>& current,
                     AssignList) override {
    if (std::find(current.begin(), current.end(), nullptr) != current.end())
      names.emplace_back(name);
  }
};

std::vector<std::string> PlaceholderPictures(engine::GameObject& root) {
  std::vector<std::string> out;
  const auto placeholder = engine::ui::SpriteLibrary::placeholder().texture;
  for (auto* image : root.getComponentsInChildren<engine::ui::Image>(true)) {
    if (image->sprite().placeholder)
      out.push_back(image->gameObject().name() + ": " + image->sprite().path);
  }
  for (auto* raw : root.getComponentsInChildren<engine::ui::RawImage>(true)) {
    if (raw->texture() && raw->texture() == placeholder)
      out.push_back(raw->gameObject().name());
  }
  return out;
}

class PanelTemplates : public GameFixture {};

}  // namespace

TEST_F(PanelTemplates, EveryTemplateCarriesItsPanelClassWithTheControlsTheClassDeclares) {
  std::vector<std::string> names = PanelTemplateNames();
  for (const std::string& name : kNotPanels)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  int panels = 0;
  for (const std::string& name : names) {
    if (kNotPanels.count(name))
      continue;
    SCOPED_TRACE("template Prefabs/UI/" + name);
    engine::GameObject& object = engine::Resources::instantiate("Prefabs/UI/" + name);
    auto* panel = object.getComponent<UIPanelBase>();
    if (!panel) {
      ADD_FAILURE() << "carries no panel class on its root: every template in Prefabs/UI is a "
                       "panel (parts of panels go in a subfolder)";
      continue;
    }
    ++panels;
    // UIManager opens a panel under its class name, which is its template's name.
    EXPECT_EQ(panel->typeName(), name);
    EXPECT_EQ(object.name(), name);
    for (const std::string& line : panel->MissingControls())
      ADD_FAILURE() << panel->typeName() << " looks up a control its template lacks: " << line;
    for (const std::string& field : UnsetReferences(*panel).names)
      ADD_FAILURE() << panel->typeName() << "::" << field << " is not set by the template";
    for (const std::string& picture : PlaceholderPictures(object))
      ADD_FAILURE() << "a missing sprite: " << picture;
    engine::GameObject::destroy(object);
  }
  EXPECT_GE(panels, 2);
  engine->runFrames(1);
}

TEST_F(PanelTemplates, EveryPanelClassOfTheGameHasItsTemplate) {
  int classes = 0;
  const std::string suffix = "Panel";
  for (const std::string& type : engine->registry().names()) {
    // Panel classes end in "Panel"; other components are not made here.
    if (type.size() < suffix.size() ||
        type.compare(type.size() - suffix.size(), suffix.size(), suffix))
      continue;
    auto component = engine->registry().create(type);
    EXPECT_NE(dynamic_cast<UIPanelBase*>(component.get()), nullptr)
        << type << " is named as a panel but does not derive from UIPanelBase";
    ++classes;
    EXPECT_TRUE(std::filesystem::is_regular_file(PanelFolder() / (type + ".json")))
        << "panel class " << type << " has no template Prefabs/UI/" << type
        << ": add one to tools/make_panels.py";
  }
  EXPECT_GE(classes, 2);
}
