/*
 * Plays runs through the whole flow, from the main scene over the loading screen into a map and
 * back to the lobby, and checks what each mode spawns and what the way back clears. enterMap() and
 * backToLobby() hold the shared steps together with their own checks, and a test looks at the run
 * state between the two. Scene changes take several frames, so both helpers wait for a condition
 * with a frame limit. The flow object is a singleton whose fields carry over from one run to the
 * next, which is why some tests play two.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiveList.h"
#include "engine/sdk/SignInService.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/UIManager.h"
#include "game/race/NPCAI.h"
#include "game/race/TaskItem.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/StandInPanel.h"

namespace {

// The whole road of a run, with stand-ins for the panels that later parts add.
class SceneFlow : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    overlay = std::make_unique<AssetOverlay>();
    StandInPanel::standIn(*engine, *overlay, {"LoginPanel", "LobbyPanel", "BattlePanel"});
    // A fixed seed makes the random draws repeat from one test run to the next.
    engine::Random::seed(5);
    engine->loadScene("Scenes/Main");
    engine->runFrames(2);
    ConfigManger::Instance().ReadJson("road");
  }
  void TearDown() override {
    overlay.reset();
    GameFixture::TearDown();
  }

  // The mode and the map id are inputs of LoadCurScene() and must be set before it. Mode 1 is
  // Exploration, 2 is Competition and 3 is the task run. A failing ASSERT returns from this helper
  // only, so the calling test still goes on.
  void enterMap(int mode) {
    SenceManger& flow = SenceManger::Instance();
    flow.Mode = mode;
    ConfigManger::Instance().UserData.CurMapID = 1;
    flow.LoadCurScene();
    ASSERT_TRUE(panelOpen("LoadingPanel"));
    // Both conditions are needed: the run must be marked as started and the loading screen must be
    // gone before a test looks at the map.
    ASSERT_TRUE(engine->runUntil([&] { return flow.Start && !panelOpen("LoadingPanel"); }, 200));
    EXPECT_EQ(engine->world().activeScene().path(), "Scenes/Map/Demo_Scene_Field");
    EXPECT_TRUE(panelOpen("BattlePanel"));
  }

  // Lowers Start before EndGame(), as the end of a race does, then waits for the lobby. The root
  // objects themselves stay: the scene root is only hidden, while the item, hero and rival roots
  // are emptied for the next run.
  void backToLobby() {
    SenceManger& flow = SenceManger::Instance();
    flow.Start = false;
    flow.EndGame();
    ASSERT_TRUE(engine->runUntil(
        [&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
    EXPECT_EQ(engine->world().activeScene().path(), "Scenes/Main");
    EXPECT_FALSE(panelOpen("BattlePanel"));
    EXPECT_FALSE(flow.SenceRoot->activeSelf());
    EXPECT_EQ(flow.ItemRoot->transform().childCount(), 0);
    EXPECT_EQ(flow.HeroRoot->transform().childCount(), 0);
    EXPECT_EQ(flow.NPCRoot->transform().childCount(), 0);
    EXPECT_FALSE(flow.MainLine);
  }

  // Held by pointer so that it is made after the base fixture's set-up and dropped before its
  // tear-down.
  std::unique_ptr<AssetOverlay> overlay;
};

}  // namespace

TEST_F(SceneFlow, StartUpShowsTheSignInOnceAndPlaysTheLobbyMusic) {
  EXPECT_TRUE(panelOpen("LoginPanel"));
  EXPECT_TRUE(panelOpen("SystemPanel"));
  EXPECT_EQ(engine::SignInService::initializeCount(), 1);
  EXPECT_EQ(engine::SignInService::config().clientId.size(), 18u);
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(audio->SourceOf("Login"), nullptr);
  EXPECT_TRUE(audio->SourceOf("Login")->isPlaying());
  // The panel is closed first, so that finding it closed after the second load shows that start-up
  // did not open it again.
  UIManager::Instance().HidePanel("LoginPanel", true);
  // Stops game time, as a paused run would leave it; loading the main scene has to bring the scale
  // back to 1.
  engine::Time::setTimeScale(0);
  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  EXPECT_EQ(engine::SignInService::initializeCount(), 1);
  EXPECT_FALSE(panelOpen("LoginPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(AudioManager::Instance()->SourceOf("Login")->isPlaying());
}

TEST_F(SceneFlow, ExplorationRunIsSetUpAndClearedTwice) {
  // The second pass finds leftovers: items that survived the first run would push the exact counts
  // below too high.
  for (int run = 0; run < 2; ++run) {
    enterMap(1);
    SenceManger& flow = SenceManger::Instance();
    EXPECT_EQ(flow.Boundary, (engine::Vec4{-250, -250, 250, 250}));
    EXPECT_EQ(flow.SpeedItemList.size(), 200u);
    EXPECT_EQ(flow.BigStoneItemList.size(), 50u);
    EXPECT_EQ(flow.StoneItemList.size(), 1500u);
    EXPECT_TRUE(flow.TaskItemList.empty());
    EXPECT_TRUE(flow.NPCAIList.empty());
    // The sum of the three lists above: 200 + 50 + 1500.
    EXPECT_EQ(flow.ItemRoot->transform().childCount(), 1750);
    EXPECT_EQ(flow.SpeedItemList.front()->gameObject().name(), "SpeedItem");
    EXPECT_FALSE(flow.VirtualCameraTask->activeSelf());
    ASSERT_EQ(flow.HeroRoot->transform().childCount(), 1);
    EXPECT_TRUE(flow.PlayerAnimator);
    EXPECT_TRUE(flow.Effect_Upgrades && flow.Effect_qiuck_trave && flow.Effect_attck);
    engine::Transform* anchor = flow.PlayerAnimator->transform().find("All/weapon/weapon");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->childCount(), 1);
    EXPECT_EQ(anchor->child(0)->gameObject().name(), "weapone_1_a");
    EXPECT_EQ(flow.WeaponRB->transform().position(), (engine::Vec3{0, 45, -200}));
    flow.StartGame();
    EXPECT_FALSE(flow.MainLine->enabled());  // no line shows in Exploration
    EXPECT_TRUE(AudioManager::Instance()->SourceOf("say_1") != nullptr);
    backToLobby();
  }
}

TEST_F(SceneFlow, CompetitionRunHasTwoRivalsAndAnEndMarker) {
  enterMap(2);
  SenceManger& flow = SenceManger::Instance();
  ASSERT_EQ(flow.NPCAIList.size(), 2u);
  engine::Vec3 start = flow.MainLine->getPosition(0);
  // Index counts from 1, while the list counts from 0.
  EXPECT_EQ(flow.NPCAIList[0]->Index, 1);
  EXPECT_EQ(flow.NPCAIList[1]->Index, 2);
  engine::Vec3 p0 = flow.NPCAIList[0]->path().front();
  EXPECT_EQ(p0, start);
  // Player hero 1: the rivals fly heroes 2 and 3.
  auto heroOf = [](NPCAI& rival) { return rival.transform().child(0)->gameObject().name(); };
  EXPECT_EQ(heroOf(*flow.NPCAIList[0]), "hero_02");
  EXPECT_EQ(heroOf(*flow.NPCAIList[1]), "hero_03");
  int last = flow.MainLine->positionCount() - 1;
  // The set-up moves the end marker onto the last point of the line, wherever this map's route
  // ends.
  EXPECT_EQ(flow.EndPos->transform().position(), flow.MainLine->getPosition(last));
  EXPECT_TRUE(flow.EndPos->activeSelf());
  EXPECT_FALSE(flow.SpeedItemList.empty());
  EXPECT_FALSE(flow.StoneItemList.empty());
  // The route exists from the set-up on, but it stays hidden until StartGame() shows it.
  EXPECT_FALSE(flow.MainLine->enabled());
  flow.StartGame();  // the race panel's start
  EXPECT_TRUE(flow.MainLine->enabled());
  backToLobby();
  // The end marker keeps its place after the run.
  EXPECT_EQ(flow.EndPos->transform().position().z, 215.0f);
}

TEST_F(SceneFlow, RivalsFlyTheirCurvesAndFinishInOrder) {
  enterMap(2);
  SenceManger& flow = SenceManger::Instance();
  ASSERT_EQ(flow.NPCAIList.size(), 2u);
  NPCAI& first = *flow.NPCAIList[0];
  // Map level 0 in Competition: the base speeds.
  EXPECT_FLOAT_EQ(first.speed(), 13.0f);
  EXPECT_FLOAT_EQ(first.dashSpeed(), 50.0f);
  const auto& path = first.path();
  ASSERT_EQ(static_cast<int>(path.size()), flow.MainLine->positionCount());
  EXPECT_EQ(path.back(), flow.EndPos->transform().position());
  // The first and last points are left out. The points between may leave the main line in x and y,
  // so z is what ties each one to the line's point with the same index.
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    EXPECT_EQ(path[i].z, flow.MainLine->getPosition(static_cast<int>(i)).z);  // z is never offset
  }
  auto* line =
      flow.SenceRoot->transform().find("Line_1")->gameObject().getComponent<engine::LineRenderer>();
  EXPECT_EQ(line->positionCount(), static_cast<int>(path.size()));

  // Separate references, so that the long wait does not depend on the list keeping its entries.
  engine::Ref<NPCAI> a(flow.NPCAIList[0].get()), b(flow.NPCAIList[1].get());
  // A limit of 3600 frames, which is two minutes at the 30 frames a second that start-up asks for.
  ASSERT_TRUE(engine->runUntil([&] { return a->Ranking > 0 && b->Ranking > 0; }, 30 * 120));
  // Either rival may win. The smaller and the larger rank together show that places 1 and 2 were
  // each given once.
  EXPECT_EQ(std::min(a->Ranking, b->Ranking), 1);
  EXPECT_EQ(std::max(a->Ranking, b->Ranking), 2);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_LT(engine::Vec3::distance(a->transform().position(), flow.EndPos->transform().position()),
            5.0f);
  backToLobby();
}

// The rivals write their paths into the scene root's lines, which never show: the
// race draws its route alone, and an Exploration after it draws no line at all.
TEST_F(SceneFlow, RivalPathsAreKeptButNotDrawnInTheRaceNorInALaterRun) {
  SenceManger& flow = SenceManger::Instance();
  // Returns a copy of the live renderers at the moment of the call. A disabled line is not among
  // them, so the list stands for what is drawn.
  auto drawn = [] { return engine::LiveList<engine::LineRenderer>::items(); };
  auto rivalLine = [&](const char* name) {
    return flow.SenceRoot->transform()
        .find(name)
        ->gameObject()
        .getComponent<engine::LineRenderer>();
  };
  enterMap(2);
  flow.StartGame();      // the race panel's start
  engine->runFrames(2);  // the rivals start and write their paths
  for (const char* name : {"Line_1", "Line_2"}) {
    EXPECT_EQ(rivalLine(name)->positionCount(), flow.MainLine->positionCount()) << name;
    EXPECT_FALSE(rivalLine(name)->enabled()) << name;
  }
  EXPECT_EQ(drawn(), std::vector<engine::LineRenderer*>{flow.MainLine.get()});
  backToLobby();

  // The Exploration run comes straight after the race, so the rival lines still hold their points;
  // being disabled is what keeps them out of the drawn list.
  enterMap(1);
  flow.StartGame();
  engine->runFrames(2);
  EXPECT_GT(rivalLine("Line_1")->positionCount(), 0) << "nothing clears the paths";
  EXPECT_TRUE(drawn().empty());
  backToLobby();
}

TEST_F(SceneFlow, TaskRunUsesTheTaskCameraAndLanes) {
  enterMap(3);
  SenceManger& flow = SenceManger::Instance();
  EXPECT_TRUE(flow.VirtualCameraTask->activeSelf());
  // The camera's follow point starts out on the first point of the route.
  EXPECT_EQ(flow.TaskFollow->position(), flow.MainLine->getPosition(0));
  EXPECT_TRUE(flow.AuxiliaryLine_1 && flow.AuxiliaryLine_3);
  EXPECT_FALSE(flow.TaskItemList.empty());
  EXPECT_FALSE(flow.HideWeaponList.empty());
  EXPECT_LE(flow.StoneItemList.size(), 19u);
  for (const auto& t : flow.TaskItemList) {
    // The lane is read from the component on the spawned object, and has to be 1, 2 or 3.
    int lane = t->gameObject().getComponent<TaskItem>()->IndexLine;
    EXPECT_TRUE(lane >= 1 && lane <= 3);
  }
  backToLobby();
}

TEST_F(SceneFlow, MapSceneWithoutItsObjectsLeavesTheLoadingScreenUp) {
  // Replaces the map by a scene that has none of the objects the set-up looks for. enterMap()
  // cannot be used here, since it demands that the run starts.
  overlay->write("Scenes/Map/Demo_Scene_Field.json", R"({ "objects": [ { "name": "Empty" } ] })");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  ConfigManger::Instance().UserData.CurMapID = 1;
  std::string log;
  engine::Log::setCapture(&log);
  flow.LoadCurScene();
  engine->runFrames(20);
  // The captured string is local, so the capture ends before it goes out of scope.
  engine::Log::setCapture(nullptr);
  EXPECT_FALSE(flow.Start);
  EXPECT_TRUE(panelOpen("LoadingPanel"));
  // The log has to name an object that was not found, so that a broken map can be traced.
  EXPECT_NE(log.find("AirWall_X_0"), std::string::npos);
}

// Every run field holds a value that no reset writes; then one reset. The run start
// clears the outcome and the counters, the run end the outcome and what the set-up
// spawned; the result panel's counters, the mode, the bounds and the hero's parts
// outlive both.
TEST_F(SceneFlow, RunStartAndRunEndEachClearTheirOwnGroupsOfTheRunState) {
  SenceManger& flow = SenceManger::Instance();
  auto& line = engine::GameObject::create("Route").addComponent<engine::LineRenderer>();
  auto& hero = engine::GameObject::create("Hero");
  auto& animator = hero.addComponent<engine::Animator>();
  engine::Transform& item = engine::GameObject::create("Item").transform();
  // Puts the six list sizes into one vector, so a single comparison covers them all.
  auto lists = [&] {
    return std::vector<std::size_t>{flow.StoneItemList.size(),    flow.SpeedItemList.size(),
                                    flow.BigStoneItemList.size(), flow.TaskItemList.size(),
                                    flow.HideWeaponList.size(),   flow.NPCAIList.size()};
  };
  auto fill = [&] {
    flow.GameTime = 42.5f;
    flow.ReachEndPos = true;
    flow.AddStone = 300;
    flow.DeadCount = 1;
    flow.Ranking = 2;
    flow.CurTaskItemCount = 40;
    flow.NeedTaskItemCount = 7;
    flow.MainLine = flow.AuxiliaryLine_1 = flow.AuxiliaryLine_3 = line;
    // Disabled on purpose, so that the enabling done by StartGame() can be seen.
    line.setEnabled(false);
    for (auto* list : {&flow.StoneItemList, &flow.SpeedItemList, &flow.BigStoneItemList,
                       &flow.TaskItemList, &flow.HideWeaponList})
      list->assign(2, item);
    // Two empty entries, as no rival is built here; clearing the list must not need a live one.
    flow.NPCAIList.resize(2);
    flow.Mode = 3;
    flow.Boundary = {-5, -6, 7, 8};
    flow.PlayerAnimator = animator;
    flow.Effect_Upgrades = flow.Effect_qiuck_trave = flow.Effect_attck = hero;
  };
  auto expectKept = [&](const char* reset) {
    // Names the reset in a failure message, because the same checks run after both.
    SCOPED_TRACE(reset);
    EXPECT_EQ(flow.Mode, 3);
    EXPECT_EQ(flow.Boundary, (engine::Vec4{-5, -6, 7, 8}));
    EXPECT_EQ(flow.PlayerAnimator.get(), &animator);
    EXPECT_EQ(flow.Effect_Upgrades.get(), &hero);
    EXPECT_EQ(flow.Effect_qiuck_trave.get(), &hero);
    EXPECT_EQ(flow.Effect_attck.get(), &hero);
  };
  auto expectOutcomeCleared = [&](const char* reset) {
    SCOPED_TRACE(reset);
    EXPECT_EQ(flow.GameTime, 0.0f);
    EXPECT_FALSE(flow.ReachEndPos);
    EXPECT_EQ(flow.AddStone, 0);
  };

  fill();
  flow.Start = true;
  flow.StartGame();
  expectOutcomeCleared("start");
  EXPECT_EQ(flow.DeadCount, 0);
  EXPECT_EQ(flow.Ranking, 0);
  EXPECT_EQ(flow.CurTaskItemCount, 0);
  EXPECT_EQ(flow.NeedTaskItemCount, 100);
  // Six lists with two entries each: the start of a run leaves alone what the set-up has spawned.
  EXPECT_EQ(lists(), std::vector<std::size_t>(6, 2u));
  EXPECT_EQ(flow.MainLine.get(), &line);
  EXPECT_TRUE(line.enabled());  // shown outside Exploration
  EXPECT_TRUE(flow.Start);
  expectKept("start");

  // Filled again because StartGame() has just cleared the counters. Without this, DeadCount would
  // be 0 before EndGame() and could not show that the run end keeps it.
  fill();
  flow.Start = false;  // as the race leaves it
  flow.EndGame();
  expectOutcomeCleared("end");
  EXPECT_EQ(flow.DeadCount, 1);
  EXPECT_EQ(flow.Ranking, 2);
  EXPECT_EQ(flow.CurTaskItemCount, 40);
  EXPECT_EQ(flow.NeedTaskItemCount, 7);
  EXPECT_EQ(lists(), std::vector<std::size_t>(6, 0u));
  EXPECT_FALSE(flow.MainLine || flow.AuxiliaryLine_1 || flow.AuxiliaryLine_3);
  EXPECT_FALSE(line.enabled());
  EXPECT_FALSE(flow.Start);
  expectKept("end");
  // EndGame() also starts the way back to the lobby; waiting for it keeps the scene change from
  // running into the tear-down.
  ASSERT_TRUE(engine->runUntil([&] { return panelOpen("LobbyPanel"); }, 200));
}
