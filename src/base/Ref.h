#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

template <class T>
class Ref;

// The base of everything that a Ref can point at. A copy is a new thing: Refs keep pointing at the original.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }

  bool IsAlive() const { return m_Life->alive; }

 protected:
  ~Tracked() {
    EndLife();
    Life::Release(m_Life);
  }

  // Makes every Ref test false ahead of the destructor.
  void EndLife() { m_Life->alive = false; }

 private:
  template <class T>
  friend class Ref;

  struct Life {
    int holders = 1;
    bool alive = true;

    static void Release(Life* life);
  };

  Life* m_Life = new Life;
};

// Throws the std::logic_error of a Ref that is used while it tests false.
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

// A weak handle that tests false once its object is gone; using it then throws. Main thread only.
// T may be incomplete wherever a Ref is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Ref(object, object ? static_cast<const Tracked*>(object)->m_Life : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  Ref(const Ref& other) : Ref(other.m_Object, other.m_Life) {}
  Ref(Ref&& other) noexcept
      : m_Object(std::exchange(other.m_Object, nullptr)), m_Life(std::exchange(other.m_Life, nullptr)) {}

  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  ~Ref() {
    if (m_Life) Tracked::Life::Release(m_Life);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(m_Object, other.m_Object);
    std::swap(m_Life, other.m_Life);
    return *this;
  }

  // The object, or null when there is none.
  T* Get() const { return m_Life && m_Life->alive ? m_Object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDeadRef(typeid(T*), m_Life != nullptr);
    return *m_Object;
  }

  // Refs that test false are all equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  Ref(T* object, Tracked::Life* life) : m_Object(object), m_Life(life) {
    if (m_Life) ++m_Life->holders;
  }

  T* m_Object = nullptr;
  Tracked::Life* m_Life = nullptr;
};
