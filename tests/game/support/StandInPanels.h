/*
 * Describes lobby panels as lists of controls and turns them into JSON templates, which one call
 * writes through an asset overlay. Control lists are assembled first, then each is laid out on a
 * grid and rendered recursively, children inside their parents. The JSON is joined by hand, so the
 * pieces depend on a comma convention: component fragments end in a comma, while extra panel
 * fields begin with one.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/game/support/AssetOverlay.h"

// Small templates of the lobby's panels: every control their classes look up, on
// a grid of cells so that pointer clicks reach each one. Each panel has its own
// band of rows, so that panels open at the same time do not cover each other.
namespace standin {

// Brace lists fill the members by position, so their order matters to the tables below. The kind
// "toggleOn" is also understood and gives a toggle that starts on; a kind that is not recognised
// adds no component of its own.
struct Control {
  std::string name;
  std::string kind;  // "button", "text", "image", "toggle", "object", "particles"
  std::vector<Control> children = {};
  std::string extra = "";  // more components, each ending in a comma
};

// Ends in a comma because further components may follow; the caller strips the last one.
inline std::string rect(float x, float y, float w, float h) {
  return R"({ "type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " + std::to_string(h) +
         "] },";
}

// Components are gathered in the order rect, extra, then those of the kind. Buttons and toggles
// get an Image beside them, while a plain image turns its raycastTarget off.
inline std::string object(const Control& c, float x, float y, float w, float h) {
  std::string components = rect(x, y, w, h) + c.extra;
  if (c.kind == "button")
    components += R"({ "type": "Image" }, { "type": "Button" },)";
  else if (c.kind == "text")
    components += R"({ "type": "Text" },)";
  else if (c.kind == "image")
    components += R"({ "type": "Image", "raycastTarget": false },)";
  else if (c.kind == "toggle" || c.kind == "toggleOn")
    components +=
        std::string(R"({ "type": "Image" }, { "type": "Toggle", "group": "Modes", "isOn": )") +
        (c.kind == "toggleOn" ? "true" : "false") + " },";
  else if (c.kind == "particles")
    components += R"({ "type": "ParticleSystem" },)";
  // Drops the trailing comma, which JSON does not allow. The rect guarantees there is one even for
  // a bare "object"; an `extra` without its final comma would lose its closing brace here instead.
  components.pop_back();
  std::string children;
  // Children ignore the grid: each sits at 0, 0 with a size of 40 x 40, so siblings such as
  // ReceiveRoot and CountdownRoot lie on top of each other.
  for (std::size_t i = 0; i < c.children.size(); ++i)
    children += object(c.children[i], 0, 0, 40, 40) + (i + 1 < c.children.size() ? "," : "");
  return R"({ "name": ")" + c.name + R"(", "components": [)" + components + "], \"children\": [" +
         children + "] }";
}

// Cells of 200 x 110 canvas units, five to a row, from `firstRow` (0 at the top).
inline std::string panel(const std::string& type, const std::string& fields,
                         const std::vector<Control>& controls, int firstRow) {
  std::string children;
  // Control 7 of a panel starting at row 3 lands in row 3 + 7 / 5 = 4 and column 7 % 5 = 2, so x =
  // -400 + 400 = 0 and y = 880 - 440 = 440. At 180 x 90 in a 200 x 110 cell, neighbours stay 20
  // units apart.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    int row = firstRow + static_cast<int>(i) / 5;
    int column = static_cast<int>(i) % 5;
    children += object(controls[i], -400.0f + 200.0f * column, 880.0f - 110.0f * row, 180, 90);
    children += i + 1 < controls.size() ? "," : "";
  }
  // `fields` is spliced in straight after the type's closing quote, so it is either empty or
  // starts with a comma.
  return R"({ "components": [ { "type": "RectTransform" }, { "type": ")" + type + "\"" + fields +
         R"( } ], "children": [)" + children + "] }";
}

// Numbering starts at 1, and each control gets its own copy of `children`: "Toggle_" with 3 gives
// Toggle_1 to Toggle_3.
inline std::vector<Control> numbered(const std::string& prefix, int count, const std::string& kind,
                                     std::vector<Control> children = {}) {
  std::vector<Control> out;
  for (int i = 1; i <= count; ++i)
    out.push_back({prefix + std::to_string(i), kind, children});
  return out;
}

inline void append(std::vector<Control>& to, const std::vector<Control>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A panel takes one row per five controls, rounded up, so adding controls can push it into the
// rows of a panel below. The lobby's ten fill rows 0 and 1.
inline void writeAll(const AssetOverlay& overlay) {
  overlay.write("Prefabs/UI/LobbyPanel.json", panel("LobbyPanel", R"(, "Selected": "Selected")",
                                                    {{"TxtMoney", "text"},
                                                     {"TxtName", "text"},
                                                     {"TxtLv", "text"},
                                                     {"HeroIcon", "image"},
                                                     {"ItemBg", "button"},
                                                     {"BtnHero", "button"},
                                                     {"BtnAdventure", "button"},
                                                     {"BtnWeapon", "button"},
                                                     {"BtnOther", "button"},
                                                     {"Selected", "object"}},
                                                    0));

  std::vector<Control> adventure = {{"MapIcon", "image"},   {"TxtName", "text"},
                                    {"BtnLeft", "button"},  {"BtnRight", "button"},
                                    {"BtnEnter", "button"}, {"BtnUnLock", "button"},
                                    {"BtnOnHook", "button"}};
  // The toggles name "Modes" as their group, so this object carries the ToggleGroup under that
  // same name.
  adventure.push_back({"Modes", "object", {}, R"({ "type": "ToggleGroup" },)"});
  append(adventure, numbered("Toggle_", 3, "toggle"));
  // Counts back from the end: with 11 controls this is index 8, Toggle_1. It holds only while the
  // three toggles are the last ones appended.
  adventure[adventure.size() - 3].kind = "toggleOn";  // the template's default mode
  overlay.write("Prefabs/UI/AdventurePanel.json", panel("AdventurePanel", "", adventure, 3));

  // Four values, ten single controls and three items make 17, which fill rows 3 to 6.
  std::vector<Control> hero = numbered("TxtValue_", 4, "text");
  append(hero, {{"TxtUnLockCount", "text"},
                {"TxtStrengthenCount", "text"},
                {"TxtName", "text"},
                {"TxtLv", "text"},
                {"ImageHero", "image"},
                {"SpiritualPower", "image", {}, ""},
                {"BtnStrengthen", "button"},
                {"BtnReplace", "button"},
                {"BtnUnLock", "button"},
                {"BtnUnLock2", "button"}});
  append(hero, numbered("BtnComItem_", 3, "button", {{"Selected", "object"}}));
  overlay.write("Prefabs/UI/HeroPanel.json", panel("HeroPanel", "", hero, 3));

  std::vector<Control> weapon = {{"TxtLv", "text"},        {"TxtValue", "text"},
                                 {"TxtCount", "text"},     {"BtnStrengthen", "button"},
                                 {"BtnUnLock", "button"},  {"BtnUnLock2", "button"},
                                 {"BtnReplace", "button"}, {"WeaponRoot", "object"}};
  append(weapon, numbered("BtnComItem_", 5, "button", {{"Selected", "object"}}));
  overlay.write("Prefabs/UI/WeaponPanel.json",
                panel("WeaponPanel", R"(, "WeaponRoot": "WeaponRoot")", weapon, 3));

  // Seven controls from row 11 end in row 12, leaving row 13 free above the panel that starts at
  // row 14.
  std::vector<Control> grants =
      numbered("BtnAdd_", 3, "button", {{"ReceiveRoot", "object"}, {"CountdownRoot", "object"}});
  append(grants, numbered("TxtCountdown_", 3, "text"));
  grants.push_back({"BtnClose", "button"});
  overlay.write("Prefabs/UI/AddMoneyPanel.json", panel("AddMoneyPanel", "", grants, 11));

  overlay.write("Prefabs/UI/OnHookPanel.json", panel("OnHookPanel", R"(, "VxParticleSystem": "Vx")",
                                                     {{"TxtAddMoney", "text"},
                                                      {"TxtCountdown", "text"},
                                                      {"CanReceive", "image"},
                                                      {"BtnReceive", "button"},
                                                      {"BtnAD", "button"},
                                                      {"BtnClose", "button"},
                                                      {"Vx", "particles"}},
                                                     14));
}

}  // namespace standin
