#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/menus/SettlementPanel.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/TaskItem.h"
#include "tests/game/race/RaceFixture.h"

using engine::Vec3;

namespace {

constexpr float kHazardReach = 3.0f;  // how near a hidden weapon on the rider's lane kills
constexpr float kWarning = 1.5f;      // seconds a hazard must show before the rider meets it
constexpr float kLastLook = 0.5f;     // ... which one two lanes away may shorten by this
constexpr int kTopLevel = 10;         // the result panel raises a map's level no higher
// The rider's place on the screen keeps this share of the width from either edge:
// a whole rider, never cut by the edge, with room to see what is beside it.
constexpr float kRiderMargin = 0.12f;
// A hazard's centre keeps this share from the edges: the whole spiked ball shows.
constexpr float kHazardMargin = 0.04f;

// Task runs as a player sees and plays them, on the shipped maps: what the camera
// shows of the rail ahead and of the rider, and whether the task can be completed.
class TaskRun : public racetest::RaceFixture {
 protected:
  void enterTask(int mapId, int level) {
    ConfigManger& config = ConfigManger::Instance();
    config.UserData.CurMapID = mapId;
    if (!config.IsUnlockMap(mapId))
      config.UnlockMapData(mapId);
    config.SetCurMapLv(3, level - config.GetCurMapLv(3));
    enterRun(3, mapId);
  }

  // How far along the main line lies the point of it nearest to `p`.
  float along(Vec3 p) {
    const auto& points = flow().MainLine->positions();
    float best = std::numeric_limits<float>::max(), at = 0.0f, walked = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
      Vec3 a = points[i - 1], ab = points[i] - a;
      float length = ab.length();
      float t = length > 0.0f ? engine::clamp01(Vec3::dot(p - a, ab) / (length * length)) : 0.0f;
      float d = Vec3::distance(p, a + ab * t);
      if (d < best) {
        best = d;
        at = walked + t * length;
      }
      walked += length;
    }
    return at;
  }
  float riderAlong() { return along(flow().TaskFollow->position()); }
  // The rail point's speed: twice the rider's speed, dashes aside.
  float railSpeed() { return 2.0f * panel()._speed; }

  // The parts of the screen the race panel covers with its controls.
  std::vector<engine::Rect> hud() {
    std::vector<engine::Rect> rects;
    for (const char* name : {"PowerPlate", "StonePlate", "TimePlate", "TaskRoot", "BtnPause",
                             "BtnQuality", "TaskKeyboard/BtnLeft", "TaskKeyboard/BtnRight"}) {
      engine::Transform* control = panel().transform().find(name);
      if (!control) {
        ADD_FAILURE() << "the race panel has no " << name;
        continue;
      }
      if (control->gameObject().activeInHierarchy())
        rects.push_back(engine::ui::RectTransform::of(control->gameObject()).screenRect());
    }
    return rects;
  }
  // True when the main camera shows the point on the screen, in front of it and
  // clear of the race panel's controls, at least `margin` (a share of the screen's
  // width) from its left and right edges.
  bool shows(Vec3 p, const std::vector<engine::Rect>& covered, float margin = 0.0f) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
      return false;
    Vec3 s = camera->worldToScreenPoint(p);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (s.z <= camera->nearClip || s.x < margin * w || s.x > (1 - margin) * w || s.y < 0 || s.y > h)
      return false;
    for (const engine::Rect& r : covered) {
      if (r.contains({s.x, s.y}))
        return false;
    }
    return true;
  }

  // The hazards of the run with their lanes, made harmless so that a ride can go
  // on through them to the end of the rail.
  struct Hazard {
    engine::Ref<engine::Transform> at;
    int lane;
  };
  std::vector<Hazard> disarmHazards() {
    std::vector<Hazard> hazards;
    for (const auto& t : flow().HideWeaponList) {
      auto* weapon = t->gameObject().getComponent<HiddenWeapon>();
      hazards.push_back({t, weapon->IndexLine});
      weapon->IndexLine = 0;  // never the rider's lane
    }
    return hazards;
  }

  // One lane to the left or right by the panel's own buttons.
  void stepToward(int lane) {
    BattlePanel& p = panel();
    if (p.taskLineIndex() < lane)
      p.BtnRight->click();
    else if (p.taskLineIndex() > lane)
      p.BtnLeft->click();
  }

  // The result panel's close: home to the lobby, ready for the next run.
  void closeResult() {
    ASSERT_TRUE(engine->runUntil([&] { return panelOpen("SettlementPanel"); }, 10));
    engine->runFrames(1);
    click("SettlementPanel", "BtnClose");
    ASSERT_TRUE(engine->runUntil(
        [&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
  }
};

// The same on each of the shipped maps in turn.
class TaskRunOnMap : public TaskRun, public ::testing::WithParamInterface<int> {};

}  // namespace

// On each lane from the start to the end of the rail, at the lowest map level and at
// the top one (the fastest rail): every hazard, on any lane, shows on the screen, clear
// of the controls, from 1.5 s before the rider reaches it, and the rider shows, from
// its feet to its head, all the way.
TEST_P(TaskRunOnMap, HazardsShowOneAndAHalfSecondsAheadAndTheRiderStaysInViewOnEveryLane) {
  const int mapId = GetParam();
  for (int level : {0, kTopLevel}) {
    for (int lane = 1; lane <= 3; ++lane) {
      SCOPED_TRACE("level " + std::to_string(level) + ", lane " + std::to_string(lane));
      enterTask(mapId, level);
      std::vector<Hazard> hazards = disarmHazards();
      ASSERT_GE(hazards.size(), 3u);
      const float warning = kWarning * railSpeed();
      std::vector<bool> seen(hazards.size(), false);
      int frames = 0, riderMissing = 0, hazardMissing = 0;
      ASSERT_TRUE(engine->runUntil(
          [&] {
            if (!flow().Start)
              return true;
            stepToward(lane);
            if (++frames < 3 || panel().taskLineIndex() != lane)
              return false;  // the first frames: the camera settles, the lane changes
            const std::vector<engine::Rect> covered = hud();
            Vec3 feet = flow().WeaponRB->position();
            if (!shows(feet, covered, kRiderMargin) ||
                !shows(feet + Vec3{0, 2.0f, 0}, covered, kRiderMargin))
              ++riderMissing;
            const float rider = riderAlong();
            for (std::size_t i = 0; i < hazards.size(); ++i) {
              const float ahead = along(hazards[i].at->position()) - rider;
              // Two lanes away, a hazard may leave the screen's edge in the last
              // half second: by then no lane change could meet it.
              const bool far = std::abs(hazards[i].lane - lane) == 2;
              const float until = far ? kLastLook * railSpeed() : kHazardReach;
              if (ahead <= until || ahead > warning)
                continue;
              seen[i] = true;
              if (!shows(hazards[i].at->position(), covered, kHazardMargin) &&
                  hazardMissing++ < 5) {
                ADD_FAILURE() << "hazard " << i << " on lane " << hazards[i].lane << ", " << ahead
                              << " units ahead, is not in view";
              }
            }
            return false;
          },
          30 * 120));
      EXPECT_TRUE(flow().ReachEndPos);
      EXPECT_EQ(riderMissing, 0) << "frames without the whole rider in view";
      for (std::size_t i = 0; i < hazards.size(); ++i)
        EXPECT_TRUE(seen[i]) << "hazard " << i << " was never checked";
      closeResult();
    }
  }
}

// From the first frame the loading screen leaves, through the hero's opening bow and
// turn, the rider stands upright on the screen: its head straight above its feet.
TEST_F(TaskRun, TheRiderStandsUprightOnTheScreenFromTheFirstFrame) {
  flow().Mode = 3;
  ConfigManger::Instance().UserData.CurMapID = 1;
  flow().LoadCurScene();
  ASSERT_TRUE(engine->runUntil([&] { return flow().Start && !panelOpen("LoadingPanel"); }, 200));
  engine::Transform* head = flow().PlayerAnimator->transform().find("All/Head");
  ASSERT_TRUE(head);
  float worst = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    engine::Camera& camera = *engine::Camera::main();
    Vec3 feet = camera.worldToScreenPoint(flow().WeaponRB->position());
    Vec3 top = camera.worldToScreenPoint(head->position());
    ASSERT_GT(top.y, feet.y) << "frame " << frame;
    worst =
        std::max(worst, std::atan2(std::abs(top.x - feet.x), top.y - feet.y) * engine::kRad2Deg);
    engine->runFrames(1);
  }
  EXPECT_LT(worst, 10.0f) << "degrees from the screen's upright";
}

// Each map's Task, ridden as a player keen on the task rides it: onto the lane of
// the next task item, off a lane where a hidden weapon lies close ahead, one lane a
// frame by the panel's buttons. The hundred items are collected before the rail
// ends, the result panel says "任务完成" and the map's Task level rises.
TEST_P(TaskRunOnMap, RiddenOnTheLanesOfItsItemsTheTaskIsCompleted) {
  const int mapId = GetParam();
  enterTask(mapId, 0);
  struct Mark {
    engine::Ref<engine::Transform> at;
    int lane;
    float along;
  };
  std::vector<Mark> items, hazards;
  for (const auto& t : flow().TaskItemList)
    items.push_back({t, t->gameObject().getComponent<TaskItem>()->IndexLine, along(t->position())});
  for (const auto& t : flow().HideWeaponList) {
    hazards.push_back(
        {t, t->gameObject().getComponent<HiddenWeapon>()->IndexLine, along(t->position())});
  }
  ASSERT_GE(items.size(), 130u) << "room for the hundred and for missed ones";
  // Along the rail, not in the order of placement: an outer lane's items lag behind.
  std::sort(items.begin(), items.end(),
            [](const Mark& a, const Mark& b) { return a.along < b.along; });
  // A lane is closed while a hidden weapon on it lies within its reach, or will
  // within the next frame's travel.
  auto closed = [&](int lane, float at) {
    for (const Mark& h : hazards) {
      if (h.lane == lane && h.along > at - kHazardReach - 0.5f &&
          h.along < at + kHazardReach + 0.2f * railSpeed())
        return true;
    }
    return false;
  };
  ASSERT_TRUE(engine->runUntil(
      [&] {
        if (!flow().Start || panel().dead())
          return true;
        const float at = riderAlong();
        int want = panel().taskLineIndex();
        for (const Mark& item : items) {
          if (item.at && item.along > at - 2.0f) {
            want = item.lane;
            break;
          }
        }
        const int now = panel().taskLineIndex();
        const int next = now + (want > now ? 1 : (want < now ? -1 : 0));
        if (next != now && !closed(next, at)) {
          stepToward(want);
        } else if (closed(now, at)) {
          stepToward(!closed(now - 1, at) && now > 1 ? now - 1 : now + 1);
        }
        return false;
      },
      30 * 120));
  ASSERT_FALSE(panel().dead());
  EXPECT_TRUE(flow().ReachEndPos);
  EXPECT_GE(flow().CurTaskItemCount, flow().NeedTaskItemCount);
  ASSERT_TRUE(engine->runUntil([&] { return panelOpen("SettlementPanel"); }, 10));
  engine->runFrames(1);
  auto* result = UIManager::Instance().GetPanel<SettlementPanel>("SettlementPanel");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetControl<engine::ui::Text>("TxtTask")->text(), "任务完成");
  EXPECT_EQ(ConfigManger::Instance().GetCurMapLv(3), 1);
  closeResult();
}

INSTANTIATE_TEST_SUITE_P(EveryMap, TaskRunOnMap, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Map" + std::to_string(info.param);
                         });
