#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

// Deals the items of a fixed collection one at a time, in cycles: each cycle deals
// every item once, the first in the given order, every later one shuffled, and no
// cycle starts with the item that ended the one before (unless every item equals it).
template <class T>
class ShuffleQueue {
 public:
  template <class Sequence>
  explicit ShuffleQueue(const Sequence& data) : _sequence(std::begin(data), std::end(data)) {}

  // Throws std::out_of_range when the collection is empty.
  T GetNext() {
    if (_sequence.empty())
      Shuffle();
    T next = _sequence.front();
    _sequence.pop_front();
    _lastShuffled.push_back(next);
    return next;
  }

 private:
  void Shuffle() {
    const std::size_t n = _lastShuffled.size();
    if (n == 0)
      throw std::out_of_range("a shuffle queue of no items has nothing to deal");
    const T last = _lastShuffled[n - 1];
    // With no item that differs from the last one, no order could start differently.
    const bool canAvoidLast = std::any_of(_lastShuffled.begin(), _lastShuffled.end(),
                                          [&last](const T& item) { return !(item == last); });
    do {
      ShufflePass();
    } while (canAvoidLast && _lastShuffled[0] == last);
    _sequence.insert(_sequence.end(), _lastShuffled.begin(), _lastShuffled.end());
    _lastShuffled.clear();
  }

  // Every position swaps with one drawn from the whole list, not from the part
  // before it.
  void ShufflePass() {
    const std::size_t n = _lastShuffled.size();
    std::uniform_int_distribution<std::size_t> anyPosition(0, n - 1);
    for (std::size_t i = n - 1; i >= 1; --i)
      std::swap(_lastShuffled[i], _lastShuffled[anyPosition(_random)]);
  }

  std::deque<T> _sequence;
  std::vector<T> _lastShuffled;
  std::mt19937 _random{std::random_device{}()};
};
