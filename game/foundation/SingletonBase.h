#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "game/foundation/SingletonRegistry.h"

// Base of the plain managers: T::Instance() creates the one T on first access.
// The slot is filled only once T's constructor has returned, so a constructor
// that throws leaves it empty and the next access tries again.
template <class T>
class SingletonBase {
 public:
  SingletonBase() = default;
  SingletonBase(const SingletonBase&) = delete;
  SingletonBase& operator=(const SingletonBase&) = delete;

  static T& Instance() {
    auto& instance = slot();
    if (!instance) {
      // A constructor that reaches its own Instance() would recurse for ever.
      if (constructing())
        throw std::logic_error(std::string("singleton constructor reached its own Instance(): ") +
                               typeid(T).name());
      constructing() = true;
      try {
        auto made = std::make_unique<T>();
        constructing() = false;
        instance = std::move(made);
      } catch (...) {
        constructing() = false;
        throw;
      }
      SingletonRegistry::remember(&ResetForTests);
    }
    return *instance;
  }

  static bool HasInstance() { return slot() != nullptr; }

  // Tests only: drops the instance so the next access builds a new one.
  static void ResetForTests() { slot().reset(); }

 protected:
  ~SingletonBase() = default;

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
  static bool& constructing() {
    static bool flag = false;
    return flag;
  }
};
