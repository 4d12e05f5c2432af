#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "base/Ref.h"

// Something to call later that can also be compared, for lists that remove handlers again. Two actions made of the
// same object and member function are equal; one made of a lambda equals only its copies. Calling an empty action, or
// one whose Tracked object is gone, does nothing.
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <class T, class Owner, class Result>
  Action(T* object, Result (Owner::*method)()) : m_Call(new Method<Owner, decltype(method)>(object, method)) {}

  template <class F>
  requires(!std::is_same_v<F, Action> && std::is_invocable_v<F&>) Action(F function)
      : m_Call(new Function<F>(std::move(function))) {}

  void operator()() const {
    // The call may overwrite the action that it came from.
    if (const auto call = m_Call) call->Run();
  }

  explicit operator bool() const { return m_Call != nullptr; }

  // Whether it is bound to a Tracked object that is gone.
  bool IsExpired() const { return m_Call && m_Call->IsExpired(); }

  friend bool operator==(const Action& a, const Action& b) {
    return a.m_Call == b.m_Call || (a && b && a.m_Call->Equals(*b.m_Call));
  }

 private:
  struct Call {
    virtual ~Call() = default;
    virtual void Run() = 0;
    virtual bool IsExpired() const { return false; }
    virtual bool Equals(const Call&) const { return false; }
  };

  template <class F>
  struct Function : Call {
    explicit Function(F body) : function(std::move(body)) {}
    void Run() override { function(); }

    F function;
  };

  template <class T, class Member>
  struct Method : Call {
    Method(T* target, Member member) : object(target), method(member) {}

    void Run() override {
      if (object) ((*object).*method)();
    }

    bool IsExpired() const override { return !object; }

    bool Equals(const Call& other) const override {
      const auto* same = dynamic_cast<const Method*>(&other);
      return same && same->object == object && same->method == method;
    }

    std::conditional_t<std::is_base_of_v<Tracked, T>, Ref<T>, T*> object;
    Member method;
  };

  std::shared_ptr<Call> m_Call;
};
