#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Owner.h"

// An ordered list of handlers that a publisher calls in turn. A handler is a
// (receiver, member function) pair or a free function, so that two handlers are
// equal exactly when they name the same receiver and the same operation.
//
// A receiver that is an engine component owns its handler (an engine callback bound
// to it): one destroyed without unsubscribing is skipped, and its entry is dropped
// at the next change of the list. Other receivers must unsubscribe before they go.
template <class... Args>
class HandlerList {
 public:
  // `Owner` may be a base of `Receiver` when the handler is an inherited method.
  template <class Receiver, class Owner>
  requires std::is_base_of_v<Owner, Receiver>
  void subscribe(Receiver* receiver, void (Owner::*method)(Args...)) {
    forgetGone();
    entries_.push_back(std::make_shared<MemberEntry<Owner>>(receiver, method, ownerOf(receiver)));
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
    removeLast(MemberEntry<Owner>(receiver, method, {}));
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
  // The handler itself, and what it is told apart by.
  struct Entry {
    explicit Entry(engine::Callback<Args...> h) : handler(std::move(h)) {}
    virtual ~Entry() = default;
    virtual bool sameAs(const Entry& other) const = 0;
    void call(Args... args) const { handler(args...); }
    bool gone() const { return !handler; }
    engine::Callback<Args...> handler;
  };

  template <class Receiver>
  struct MemberEntry final : Entry {
    MemberEntry(Receiver* r, void (Receiver::*m)(Args...), const engine::Owner& owner)
        : Entry({owner, [r, m](Args... args) { (r->*m)(args...); }}), receiver(r), method(m) {}
    bool sameAs(const Entry& other) const override {
      auto* o = dynamic_cast<const MemberEntry*>(&other);
      return o && o->receiver == receiver && o->method == method;
    }
    Receiver* receiver;
    void (Receiver::*method)(Args...);
  };

  struct FunctionEntry final : Entry {
    explicit FunctionEntry(void (*f)(Args...)) : Entry(f), function(f) {}
    bool sameAs(const Entry& other) const override {
      auto* o = dynamic_cast<const FunctionEntry*>(&other);
      return o && o->function == function;
    }
    void (*function)(Args...);
  };

  // A component receiver owns its handler; any other is unbound.
  template <class Receiver>
  static engine::Owner ownerOf(const Receiver* receiver) {
    if constexpr (std::is_base_of_v<engine::Component, Receiver>)
      return engine::Owner(*receiver);
    else
      return {};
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
