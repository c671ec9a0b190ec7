/*
 * Checks the lifetime rules of the two singleton bases. SingletonBase builds its object on first
 * access, retries after a failed constructor, rejects a constructor that asks for its own
 * instance, and is dropped through resets. SingletonMonoBase builds nothing and just points at the
 * latest component created. The plain classes log their construction and destruction in events, so
 * the tests can compare the order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/SingletonBase.h"
#include "game/foundation/SingletonMonoBase.h"

namespace {

std::vector<std::string>& events() {
  static std::vector<std::string> log;
  return log;
}

class First : public SingletonBase<First> {
 public:
  First() { events().push_back("make First"); }
  ~First() { events().push_back("drop First"); }
};

// Uses First while it is built, so it must go before First is reset.
class Second : public SingletonBase<Second> {
 public:
  Second() : first(First::Instance()) {}
  ~Second() { events().push_back("drop Second"); }
  First& first;
};

// Its constructor fails as many times as asked.
class Flaky : public SingletonBase<Flaky> {
 public:
  static inline int failuresLeft = 0;
  static inline int attempts = 0;
  Flaky() {
    ++attempts;
    // With failuresLeft at 1, the first attempt compares 1 > 0 and throws, leaving 0. The second
    // compares 0 > 0 and succeeds. Attempts are counted before the throw, so failed ones are
    // included.
    if (failuresLeft-- > 0)
      throw std::runtime_error("table missing");
  }
  int value = 42;
};

class SelfReferencing : public SingletonBase<SelfReferencing> {
 public:
  // The slot is still empty while this constructor runs, so without a guard the call would
  // construct again without end.
  SelfReferencing() { SelfReferencing::Instance(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Second goes before First because it holds a reference to it. The log is cleared afterwards,
    // since the resets themselves write "drop" entries.
    resetOurs();
    events().clear();
  }
  void TearDown() override { resetOurs(); }
  static void resetOurs() {
    Second::ResetForTests();
    First::ResetForTests();
    Flaky::ResetForTests();
  }
};

TEST_F(SingletonTest, OneInstancePerClassCreatedOnFirstAccess) {
  EXPECT_FALSE(First::HasInstance());
  First& a = First::Instance();
  EXPECT_EQ(&First::Instance(), &a);
  // Second's constructor asks for First as well, yet the log below shows that First was made once.
  EXPECT_NE(static_cast<void*>(&Second::Instance()), static_cast<void*>(&a));
  EXPECT_EQ(events(), (std::vector<std::string>{"make First"}));
}

TEST_F(SingletonTest, ThrowingConstructorLeavesTheSlotEmptyAndTheNextAccessRetries) {
  Flaky::failuresLeft = 1;
  Flaky::attempts = 0;
  EXPECT_THROW(Flaky::Instance(), std::runtime_error);
  EXPECT_FALSE(Flaky::HasInstance());
  EXPECT_EQ(Flaky::Instance().value, 42);
  EXPECT_EQ(&Flaky::Instance(), &Flaky::Instance());
  EXPECT_EQ(Flaky::attempts, 2);
}

TEST_F(SingletonTest, ConstructorReachingItsOwnInstanceFailsInsteadOfRecursing) {
  EXPECT_THROW(SelfReferencing::Instance(), std::logic_error);
  EXPECT_FALSE(SelfReferencing::HasInstance());
}

TEST_F(SingletonTest, ResetForTestsDropsInReverseOrderOfCreation) {
  Second::Instance();  // creates First on the way, so First comes first
  // The registry knows the order of completion: First was finished while Second was still being
  // built, so Second is dropped first.
  SingletonRegistry::resetAllForTests();
  EXPECT_EQ(events(), (std::vector<std::string>{"make First", "drop Second", "drop First"}));
  EXPECT_FALSE(First::HasInstance());
  EXPECT_FALSE(Second::HasInstance());
}

class Manager : public SingletonMonoBase<Manager> {
  ENGINE_COMPONENT(Manager)
};

TEST_F(SingletonTest, ComponentSingletonIsTheLastCreatedAndNeverMadeOnDemand) {
  // This fixture has no engine of its own, and components need one to live in.
  engine::Engine engine;
  EXPECT_EQ(Manager::Instance(), nullptr);

  auto& one = engine::GameObject::create("one");
  Manager& first = one.addComponent<Manager>();
  auto& two = engine::GameObject::create("two");
  Manager& second = two.addComponent<Manager>();
  // The newer component takes over the slot, but the older one is neither disabled nor destroyed.
  EXPECT_EQ(Manager::Instance(), &second);
  EXPECT_TRUE(first.enabled());
  EXPECT_FALSE(first.destroyRequested());

  // The safe form of "the slot keeps pointing at a destroyed component".
  engine::GameObject::destroy(two);
  engine.runFrames(1);
  // The slot reads null and does not fall back to the first Manager, which is still alive.
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
