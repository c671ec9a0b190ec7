/*
 * Checks a queue that deals a fixed collection in endless cycles, the first in the given order and
 * later ones shuffled. The tests draw whole cycles through deal() and sort them where only the
 * contents matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/extras/ShuffleQueue.h"

namespace {

template <class T>
std::vector<T> deal(ShuffleQueue<T>& queue, std::size_t count) {
  std::vector<T> out;
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(queue.GetNext());
  return out;
}

}  // namespace

TEST(ShuffleQueueTest, EveryCycleDealsEachItemOnceAndNeverStartsWithTheLastDealt) {
  const std::vector<std::string> items{"A", "B", "C", "D"};
  ShuffleQueue<std::string> queue(items);
  EXPECT_EQ(deal(queue, 4), items);  // the first cycle keeps the given order
  std::string last = items.back();
  std::map<std::string, int> firsts;
  for (int cycle = 0; cycle < 300; ++cycle) {
    std::vector<std::string> dealt = deal(queue, items.size());
    // The last item of one cycle is carried over the border, so no item comes twice in a row
    // there.
    EXPECT_NE(dealt.front(), last);
    ++firsts[dealt.front()];
    std::vector<std::string> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, items);
    last = dealt.back();
  }
  EXPECT_EQ(firsts.size(), 4u);  // the orders really are shuffled
}

TEST(ShuffleQueueTest, TwoItemsAlternateForEver) {
  ShuffleQueue<char> queue(std::vector<char>{'A', 'B'});
  std::vector<char> dealt = deal(queue, 40);
  // Two items leave no choice: after A, B a cycle may not start with B, so it is A, B again.
  for (std::size_t i = 0; i < dealt.size(); ++i)
    EXPECT_EQ(dealt[i], i % 2 == 0 ? 'A' : 'B') << i;
}

TEST(ShuffleQueueTest, OneItemOrAllEqualItemsKeepDealing) {
  ShuffleQueue<int> one(std::vector<int>{7});
  EXPECT_EQ(deal(one, 5), (std::vector<int>{7, 7, 7, 7, 7}));
  ShuffleQueue<int> same(std::vector<int>{2, 2, 2});
  // No start can differ from the last item dealt here, so the queue must not insist on one. Seven
  // draws cover two cycles of three and begin a third.
  EXPECT_EQ(deal(same, 7), (std::vector<int>(7, 2)));
}

TEST(ShuffleQueueTest, RepeatedItemsAreEachDealtOncePerCycle) {
  // Kept in ascending order, because each dealt cycle is sorted before the comparison.
  const std::vector<int> items{1, 1, 2, 3};
  ShuffleQueue<int> queue(items);
  for (int cycle = 0; cycle < 50; ++cycle) {
    std::vector<int> dealt = deal(queue, items.size());
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, items);
  }
}

TEST(ShuffleQueueTest, AnEmptyCollectionHasNothingToDeal) {
  ShuffleQueue<int> queue(std::vector<int>{});
  EXPECT_THROW(queue.GetNext(), std::out_of_range);
  EXPECT_THROW(queue.GetNext(), std::out_of_range);
}
