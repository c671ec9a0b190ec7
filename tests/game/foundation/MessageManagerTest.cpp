/*
 * Pins down the delivery rules of the handler lists in MessageManager. Listeners append to a
 * shared log when called, so comparing that log shows who was reached and in what order. A handler
 * is identified by its receiver together with its method, or by a free function. The cases cover
 * order, removal, changes made during a publish and a handler that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/MessageManager.h"

namespace {

// Shared by all handlers here, so it is cleared before each test to keep entries from an earlier
// one out.
std::vector<std::string> calls;

struct Listener {
  std::string name;
  void onTip(const MessageManager::TipsMessage& m) { calls.push_back(name + ":" + m.StrTips); }
  void onCurrency() { calls.push_back(name); }
  void fail() { throw std::runtime_error("listener failed"); }
};

void freeHandler() {
  calls.push_back("free");
}

class MessageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    MessageManager::ResetForTests();
  }
  // Listeners die with their test, while the lists hold pointers to them. Resetting here keeps
  // those subscriptions from reaching a later publish.
  void TearDown() override { MessageManager::ResetForTests(); }

  HandlerList<>& currency() { return MessageManager::Instance().OnUpdateCurrencyMessageHandler; }
  Listener a{"a"}, b{"b"};
};

TEST_F(MessageManagerTest, TipReachesEverySubscriberInOrder) {
  struct Derived : Listener {};  // handlers may be inherited methods
  Derived c;
  c.name = "c";
  auto& tips = MessageManager::Instance().OnTipsMessageHandler;
  tips.subscribe(&a, &Listener::onTip);
  tips.subscribe(&b, &Listener::onTip);
  tips.subscribe(&c, &Listener::onTip);
  MessageManager::TipsMessage message;
  message.StrTips = "灵石不足";
  tips.publish(message);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:灵石不足", "b:灵石不足", "c:灵石不足"}));
}

TEST_F(MessageManagerTest, UnsubscribeRemovesTheMostRecentEqualHandlerOnly) {
  currency().subscribe(&a, &Listener::onCurrency);
  currency().subscribe(&b, &Listener::onCurrency);
  currency().subscribe(&a, &Listener::onCurrency);
  currency().subscribe(&freeHandler);

  // The list holds a, b, a, free. Removing a takes the third entry, and removing the free function
  // then leaves a, b.
  currency().unsubscribe(&a, &Listener::onCurrency);
  currency().unsubscribe(&freeHandler);
  currency().publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // the later "a" went
}

TEST_F(MessageManagerTest, UnsubscribingWhatIsNotThereChangesNothing) {
  currency().subscribe(&a, &Listener::onCurrency);
  Listener other{"a"};  // same name, another receiver
  // Equal content is not enough to match, because receivers are compared by identity.
  currency().unsubscribe(&other, &Listener::onCurrency);
  currency().unsubscribe(&a, &Listener::fail);  // same receiver, another operation
  currency().unsubscribe(&freeHandler);
  // None of the three removals matched on both receiver and method, so the original subscription
  // remains.
  EXPECT_EQ(currency().size(), 1u);
}

TEST_F(MessageManagerTest, ChangesDuringAPublishCountFromTheNextOne) {
  // Changes the list from inside its own publish: it adds a late listener and removes itself.
  struct Reentrant {
    HandlerList<>* list;
    Listener* late;
    void run() {
      calls.push_back("run");
      list->subscribe(late, &Listener::onCurrency);
      list->unsubscribe(this, &Reentrant::run);
    }
  } reentrant{&currency(), &b};
  currency().subscribe(&reentrant, &Reentrant::run);
  currency().subscribe(&a, &Listener::onCurrency);

  // This publish works with the handlers present at its start, so b is not called yet although it
  // was added before a ran. Afterwards the list is a, b, which is what the second publish
  // delivers.
  currency().publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"run", "a"}));
  calls.clear();
  currency().publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessageManagerTest, FailingHandlerEndsThePublishAndReachesThePublisher) {
  currency().subscribe(&a, &Listener::onCurrency);
  currency().subscribe(&b, &Listener::fail);
  currency().subscribe(&freeHandler);
  // The exception travels out of publish, and the free handler subscribed after the failing one is
  // not reached.
  EXPECT_THROW(currency().publish(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

}  // namespace
