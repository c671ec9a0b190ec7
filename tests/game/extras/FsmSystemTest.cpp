/*
 * Drives a state machine with states that write each call into one shared journal, so a test can
 * compare the exact order of exits, enters and updates with a literal list. The fixture owns both
 * the machine and the journal; add() registers a state and take() hands over the entries so far
 * and empties the journal, so a comparison covers just the calls since the last one. The final two
 * tests stand apart: one pins numeric ids, the other checks the input flags, which live in a
 * singleton.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/extras/ANIMATION_Condition.h"
#include "game/extras/FsmSystem.h"
#include "game/extras/InputStateManger.h"
#include "game/extras/VState.h"
#include "game/foundation/SingletonRegistry.h"

namespace {

// Writes each call into a shared journal; a hook may act on the machine.
class JournalState : public VState {
 public:
  // The journal is kept by reference, so it has to outlive each call made on the state.
  JournalState(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}
  void OnEnter() override {
    // The entry is written before the hook runs, so calls that the hook causes land after it in
    // the journal.
    journal_.push_back(name_ + ":enter");
    if (onEnter)
      onEnter();
  }
  void OnExit() override {
    journal_.push_back(name_ + ":exit");
    if (onExit)
      onExit();
  }
  void OnUpdate() override { journal_.push_back(name_ + ":update"); }
  void OnPhysicsUpdate() override { journal_.push_back(name_ + ":physics"); }
  std::function<void()> onEnter;
  std::function<void()> onExit;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class FsmSystemTest : public ::testing::Test {
 protected:
  // Sets the state's pointer to the machine before registering it. The returned pointer lets a
  // test attach hooks later and compare identity with CurrentState().
  std::shared_ptr<JournalState> add(ACTION_ID id, const std::string& name) {
    auto state = std::make_shared<JournalState>(name, journal);
    state->FsmSystem = &fsm;
    fsm.AddState(id, state);
    return state;
  }
  std::vector<std::string> take() { return std::exchange(journal, {}); }

  FsmSystem fsm;
  std::vector<std::string> journal;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(FsmSystemTest, SwitchesExitTheOldStateThenEnterTheNewOneAndUpdatesAreForwarded) {
  EXPECT_EQ(fsm.CurrentStateID(), ACTION_ID::Null);
  EXPECT_EQ(fsm.NextStateID(), ACTION_ID::Null);
  EXPECT_EQ(fsm.CurrentState(), nullptr);
  fsm.OnUpdate();  // nothing to forward to yet

  auto idle = add(ACTION_ID::Idle, "idle");
  add(ACTION_ID::Move, "move");
  fsm.SwitchState(ACTION_ID::Idle);
  EXPECT_EQ(take(), (Calls{"idle:enter"}));
  EXPECT_EQ(fsm.CurrentState(), idle.get());
  fsm.OnUpdate();
  fsm.OnPhysicsUpdate();
  fsm.SwitchState(ACTION_ID::Move);
  fsm.OnUpdate();
  EXPECT_EQ(take(),
            (Calls{"idle:update", "idle:physics", "idle:exit", "move:enter", "move:update"}));
  EXPECT_EQ(fsm.CurrentStateID(), ACTION_ID::Move);

  fsm.SwitchState(ACTION_ID::Move);  // the same id exits and enters again
  EXPECT_EQ(take(), (Calls{"move:exit", "move:enter"}));
}

TEST_F(FsmSystemTest, ANextIdAskedForOnExitIsClearedOneAskedForOnEnterSurvives) {
  auto idle = add(ACTION_ID::Idle, "idle");
  auto jump = add(ACTION_ID::Jump_up, "jump");
  fsm.SwitchState(ACTION_ID::Idle);
  // Both hooks ask for a next id in one switch. The order is exit, clear, enter: Dash is wiped by
  // the clear, while Jump_up_loop is set after it and stays.
  idle->onExit = [this] { fsm.SetNextStateID(ACTION_ID::Dash); };
  jump->onEnter = [this] { fsm.SetNextStateID(ACTION_ID::Jump_up_loop); };
  fsm.SwitchState(ACTION_ID::Jump_up);
  EXPECT_EQ(fsm.NextStateID(), ACTION_ID::Jump_up_loop);
  jump->onEnter = nullptr;
  idle->onExit = nullptr;
  // No enter hook is left to overwrite the request, so the Null below can come only from the clear
  // after the exit.
  jump->onExit = [this] { fsm.SetNextStateID(ACTION_ID::Dash); };
  fsm.SwitchState(ACTION_ID::Idle);
  EXPECT_EQ(fsm.NextStateID(), ACTION_ID::Null);
}

TEST_F(FsmSystemTest, AddingUnderAnIdReplacesItsStateFromTheNextSwitch) {
  auto first = add(ACTION_ID::Attack_1, "first");
  fsm.SwitchState(ACTION_ID::Attack_1);
  auto second = add(ACTION_ID::Attack_1, "second");
  // Replacing a registered state does not touch the one that is running. The next switch therefore
  // exits "first", and looks up "second" only for the enter.
  EXPECT_EQ(fsm.CurrentState(), first.get());
  fsm.SwitchState(ACTION_ID::Attack_1);
  EXPECT_EQ(take(), (Calls{"first:enter", "first:exit", "second:enter"}));
  EXPECT_EQ(fsm.CurrentState(), second.get());
}

TEST_F(FsmSystemTest, SwitchingToAnIdWithNoStateFailsAfterTheExit) {
  auto idle = add(ACTION_ID::Idle, "idle");
  fsm.SwitchState(ACTION_ID::Idle);
  fsm.SetNextStateID(ACTION_ID::Hit);
  take();
  EXPECT_THROW(fsm.SwitchState(ACTION_ID::Dead), std::out_of_range);
  EXPECT_EQ(take(), (Calls{"idle:exit"}));
  // The failed switch leaves the machine half moved: the id is already Dead and the next id is
  // cleared, but the state pointer still names the idle state, which has been exited.
  EXPECT_EQ(fsm.CurrentStateID(), ACTION_ID::Dead);
  EXPECT_EQ(fsm.NextStateID(), ACTION_ID::Null);
  EXPECT_EQ(fsm.CurrentState(), idle.get());
}

TEST(ActionAndConditionIds, KeepTheirValues) {
  EXPECT_EQ(static_cast<int>(ACTION_ID::Jump_up_attack), 35);
  EXPECT_EQ(static_cast<int>(ACTION_ID::Skill_2), 82);
  EXPECT_EQ(static_cast<int>(KEY_STATE::Key_Skill_Pow), 3730);
  EXPECT_EQ(ANIMATION_Condition::Jump_P01, ANIMATION_Condition::IsDoubleJumping);
  EXPECT_EQ(ANIMATION_Condition::Jump_P02, ANIMATION_Condition::Hit);
}

TEST(InputStateMangerTest, FlagsReadFalseUntilSetAndKeepTheirLastValue) {
  // Flags stored by an earlier test would break the first check, so the singletons are reset
  // before the instance is fetched, and again at the end for later tests.
  SingletonRegistry::resetAllForTests();
  InputStateManger& input = InputStateManger::Instance();
  EXPECT_FALSE(input.GetState(KEY_STATE::Key_Jump));
  input.SetState(KEY_STATE::Key_Jump, true);
  EXPECT_TRUE(input.GetState(KEY_STATE::Key_Jump));
  // The plain integer reads the same entry as the enum member Key_Jump.
  EXPECT_TRUE(input.GetState(3400));
  input.SetState(KEY_STATE::Key_Jump, false);
  EXPECT_FALSE(input.GetState(KEY_STATE::Key_Jump));
  EXPECT_EQ(input.StateMap.size(), 1u);  // an entry stays once stored

  EXPECT_FALSE(input.GetState(12345));  // no member, no entry
  input.StateMap[12345] = true;
  EXPECT_TRUE(input.GetState(12345));
  SingletonRegistry::resetAllForTests();
}
