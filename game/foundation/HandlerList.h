#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

// An ordered list of handlers that a publisher calls in turn. A handler is a
// (receiver, member function) pair or a free function, so that two handlers are
// equal exactly when they name the same receiver and the same operation.
template <class... Args>
class HandlerList {
 public:
  // `Owner` may be a base of `Receiver` when the handler is an inherited method.
  template <class Receiver, class Owner>
  requires std::is_base_of_v<Owner, Receiver>
  void subscribe(Receiver* receiver, void (Owner::*method)(Args...)) {
    entries_.push_back(std::make_shared<MemberEntry<Owner>>(receiver, method));
  }
  void subscribe(void (*function)(Args...)) {
    entries_.push_back(std::make_shared<FunctionEntry>(function));
  }

  // Removes the most recently added equal handler; nothing when there is none.
  template <class Receiver, class Owner>
  requires std::is_base_of_v<Owner, Receiver>
  void unsubscribe(Receiver* receiver, void (Owner::*method)(Args...)) {
    removeLast(MemberEntry<Owner>(receiver, method));
  }
  void unsubscribe(void (*function)(Args...)) { removeLast(FunctionEntry(function)); }

  // Calls the handlers that were subscribed when the publish began, in order of
  // subscription; changes made by a handler count from the next publish on.
  // An exception from a handler ends the publish and reaches the caller.
  void publish(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot)
      entry->call(args...);
  }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    virtual ~Entry() = default;
    virtual void call(Args... args) const = 0;
    virtual bool sameAs(const Entry& other) const = 0;
  };

  template <class Receiver>
  struct MemberEntry final : Entry {
    MemberEntry(Receiver* r, void (Receiver::*m)(Args...)) : receiver(r), method(m) {}
    void call(Args... args) const override { (receiver->*method)(args...); }
    bool sameAs(const Entry& other) const override {
      auto* o = dynamic_cast<const MemberEntry*>(&other);
      return o && o->receiver == receiver && o->method == method;
    }
    Receiver* receiver;
    void (Receiver::*method)(Args...);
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
