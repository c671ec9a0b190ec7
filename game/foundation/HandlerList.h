#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// An ordered list of handlers that a publisher calls in turn. A handler is a
// (receiver, member function) pair or a free function, so that two handlers are
// equal exactly when they name the same receiver and the same operation.
//
// A receiver that is an engine component is called only while it exists: one
// destroyed without unsubscribing is skipped, and its entry is dropped at the next
// change of the list. Other receivers must unsubscribe before they go.
template <class... Args>
class HandlerList {
 public:
  // `Owner` may be a base of `Receiver` when the handler is an inherited method.
  template <class Receiver, class Owner>
  requires std::is_base_of_v<Owner, Receiver>
  void subscribe(Receiver* receiver, void (Owner::*method)(Args...)) {
    forgetGone();
    entries_.push_back(
        std::make_shared<MemberEntry<Owner>>(receiver, method, livenessOf(receiver)));
  }
  void subscribe(void (*function)(Args...)) {
    forgetGone();
    entries_.push_back(std::make_shared<FunctionEntry>(function));
  }

  // Removes the most recently added equal handler; nothing when there is none.
  template <class Receiver, class Owner>
  requires std::is_base_of_v<Owner, Receiver>
  void unsubscribe(Receiver* receiver, void (Owner::*method)(Args...)) {
    forgetGone();
    removeLast(MemberEntry<Owner>(receiver, method, nullptr));
  }
  void unsubscribe(void (*function)(Args...)) {
    forgetGone();
    removeLast(FunctionEntry(function));
  }

  // Calls the handlers that were subscribed when the publish began, in order of
  // subscription; changes made by a handler count from the next publish on.
  // An exception from a handler ends the publish and reaches the caller.
  void publish(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!entry->gone())
        entry->call(args...);
    }
  }

  // Handlers whose receivers still exist.
  bool empty() const { return size() == 0; }
  std::size_t size() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->gone(); }));
  }

 private:
  struct Entry {
    virtual ~Entry() = default;
    virtual void call(Args... args) const = 0;
    virtual bool sameAs(const Entry& other) const = 0;
    virtual bool gone() const { return false; }
  };

  template <class Receiver>
  struct MemberEntry final : Entry {
    MemberEntry(Receiver* r, void (Receiver::*m)(Args...), engine::Liveness l)
        : receiver(r), method(m), alive(std::move(l)) {}
    void call(Args... args) const override { (receiver->*method)(args...); }
    bool sameAs(const Entry& other) const override {
      auto* o = dynamic_cast<const MemberEntry*>(&other);
      return o && o->receiver == receiver && o->method == method;
    }
    bool gone() const override { return alive && !*alive; }
    Receiver* receiver;
    void (Receiver::*method)(Args...);
    engine::Liveness alive;  // set only for a component receiver
  };

  struct FunctionEntry final : Entry {
    explicit FunctionEntry(void (*f)(Args...)) : function(f) {}
    void call(Args... args) const override { function(args...); }
    bool sameAs(const Entry& other) const override {
      auto* o = dynamic_cast<const FunctionEntry*>(&other);
      return o && o->function == function;
    }
    void (*function)(Args...);
  };

  template <class Receiver>
  static engine::Liveness livenessOf(const Receiver* receiver) {
    if constexpr (std::is_base_of_v<engine::Component, Receiver>)
      return engine::livenessOf(static_cast<const engine::Component*>(receiver));
    else
      return nullptr;
  }

  // A destroyed receiver's memory may be reused by a new one at the same address;
  // its old entry must not be taken for the new one's.
  void forgetGone() {
    std::erase_if(entries_, [](const auto& entry) { return entry->gone(); });
  }

  void removeLast(const Entry& probe) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->sameAs(probe)) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  // Shared so that a publish can copy the list cheaply before it calls anyone.
  std::vector<std::shared_ptr<const Entry>> entries_;
};
