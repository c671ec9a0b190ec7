// panel_preview: opens panels over a scene and writes a screenshot, to look at a
// panel without playing up to it. See tools/README.md.

#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/render/RenderModule.h"
#include "engine/replay/ReplayConditions.h"
#include "engine/setup/InputReplaySetup.h"
#include "engine/setup/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/UIManager.h"
#include "game/setup/GameSetup.h"

namespace {

// Command-line tool that draws chosen panels and templates over a loaded scene for a set number of
// frames and can save the last picture. Arguments are first turned into one options record, with
// those not known here handed to the engine's own parser. The run then goes in a fixed order:
// asset overlays, settings, engine, save, scene, placements, frames, screenshot. Bad arguments
// throw std::invalid_argument during parsing, before an engine exists, and end with exit code 2; a
// failure during the run ends with 1.
const char* kUsage =
    "Usage: panel_preview [options] [game options]\n"
    "  --panel NAME[:LAYER]     show panel NAME (Bottom, Middle, Top or System; default Middle)\n"
    "  --template PATH[:LAYER]  place any template on a layer, stretched (parts, samples)\n"
    "  --tip TEXT               post a tip just before the last frame\n"
    "  --save ACCOUNT           load that account's save first (a fresh record when none)\n"
    "  --overlay DIR            look for templates and sprites in DIR before the shipped ones\n"
    "The game's options apply too (--size, --frames, --scene, --screenshot, --input,\n"
    "--headless); rendering is offscreen, 10 frames, over Scenes/Main unless told otherwise.\n"
    "Panels open in the order given, after the scene has loaded.\n";

// One --panel or --template argument. isPanel decides whether name goes to UIManager as a panel or
// to Resources as a template path.
struct Placement {
  std::string name;
  UILayer_Enum layer = UILayer_Enum::Middle;
  bool isPanel = true;
};

struct PreviewOptions {
  engine::LaunchOptions launch;
  std::vector<Placement> placements;
  std::string tip;
  std::string account;
  std::vector<std::string> overlays;
};

// Matches the exact, case-sensitive name; anything else throws, the empty string included.
UILayer_Enum LayerNamed(const std::string& name) {
  const std::pair<const char*, UILayer_Enum> layers[] = {{"Bottom", UILayer_Enum::Bottom},
                                                         {"Middle", UILayer_Enum::Middle},
                                                         {"Top", UILayer_Enum::Top},
                                                         {"System", UILayer_Enum::System}};
  for (const auto& [layerName, layer] : layers) {
    if (name == layerName)
      return layer;
  }
  throw std::invalid_argument("unknown layer \"" + name + "\" (Bottom, Middle, Top or System)");
}

// Splits at the last colon, so "a:b:Top" gives the name "a:b" on Top. Without a colon the whole
// text is the name and the layer stays Middle. "Foo:" throws for its empty layer, ":Top" for its
// empty name.
Placement PlacementOf(const std::string& text, bool isPanel) {
  Placement p;
  p.isPanel = isPanel;
  auto colon = text.rfind(':');
  p.name = text.substr(0, colon);
  if (colon != std::string::npos)
    p.layer = LayerNamed(text.substr(colon + 1));
  if (p.name.empty())
    throw std::invalid_argument("a panel or template needs a name");
  return p;
}

PreviewOptions Parse(const std::vector<std::string>& args) {
  PreviewOptions out;
  std::vector<std::string> gameArgs;
  bool framesGiven = false, renderGiven = false;
  // Takes i by reference and moves it onto the value, so the loop's own ++i then steps past both.
  // The next argument is taken whatever it looks like: "--tip --panel" makes "--panel" the tip.
  auto value = [&](std::size_t& i) -> const std::string& {
    if (i + 1 >= args.size())
      throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--panel") {
      out.placements.push_back(PlacementOf(value(i), true));
    } else if (a == "--template") {
      out.placements.push_back(PlacementOf(value(i), false));
    } else if (a == "--tip") {
      out.tip = value(i);
    } else if (a == "--save") {
      out.account = value(i);
    } else if (a == "--overlay") {
      out.overlays.push_back(value(i));
    } else {
      framesGiven = framesGiven || a == "--frames";
      renderGiven = renderGiven || a == "--headless" || a == "--offscreen";
      gameArgs.push_back(a);
    }
  }
  out.launch = engine::LaunchOptions::parse(gameArgs);
  // The defaults go in after the game's parser has run, and only where the user named no such
  // option, so an explicit --frames or --headless is kept.
  if (!renderGiven)
    out.launch.engine.offscreen = true;
  if (!framesGiven)
    out.launch.frames = 10;
  // The tip path runs frames - 1 frames before the tip, so a count below 1 would turn negative
  // there.
  if (out.launch.frames < 1)
    throw std::invalid_argument("--frames must be at least 1");
  return out;
}

void Place(const Placement& p) {
  UIManager& ui = UIManager::Instance();
  if (p.isPanel) {
    ui.ShowPanel<UIPanelBase>(p.name, p.layer);
    return;
  }
  engine::GameObject& object = engine::Resources::instantiate(p.name, ui.GetLayerFather(p.layer));
  engine::ui::RectTransform::of(object).stretchToParent();
}

int Run(const PreviewOptions& options) {
  for (const std::string& dir : options.overlays)
    engine::Paths::addAssetOverlay(dir);
  engine::Settings::load();
  auto engine = CreateGameEngine(options.launch.engine);
  if (!options.launch.inputScript.empty()) {
    engine::ReplayConditions conditions;
    AddGameReplayConditions(conditions);
    engine::addInputReplay(*engine, engine::InputReplay::load(options.launch.inputScript),
                           std::move(conditions));
  }
  // As if the game had started already: the entry component then opens no panels of
  // its own and the scene is only a background.
  ConfigManger::Instance().InGame = true;
  if (!options.account.empty())
    ConfigManger::Instance().ReadJson(options.account);
  engine->loadScene(options.launch.scene);
  // This frame comes on top of the requested count: with the default 10, the loop runs 11 frames
  // in all.
  engine->runLoop(1);
  for (const Placement& p : options.placements)
    Place(p);
  // The tip is posted with one frame left, so the screenshot shows it as it is after a single
  // frame. With 10 frames that is 9 before the tip and 1 after.
  if (!options.tip.empty()) {
    UIManager::Instance().ShowPanel<UIPanelBase>("SystemPanel", UILayer_Enum::System);
    engine->runLoop(options.launch.frames - 1);
    GameUtil::ShowTips(options.tip);
    engine->runLoop(1);
  } else {
    engine->runLoop(options.launch.frames);
  }
  if (!options.launch.screenshot.empty()) {
    // A missing render module counts as a failure too, since a picture was asked for.
    auto* renderer = engine->module<engine::RenderModule>();
    if (!renderer || !renderer->saveScreenshot(options.launch.screenshot))
      return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for before parsing, so it wins even when other arguments are wrong.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  PreviewOptions options;
  try {
    options = Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "panel_preview: " << e.what() << "\n";
    return 2;
  }
  try {
    return Run(options);
  } catch (const std::exception& e) {
    engine::Log::error("panel_preview: ", e.what());
    return 1;
  }
}
