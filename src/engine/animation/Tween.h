#pragma once

#include <array>
#include <functional>
#include <memory>

#include "base/Action.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Object.h"

namespace engine {

// A handle on a change over time, or on a delayed call. Dropping the handle leaves the tween running.
//
//   Tween::MoveLocalY(door, -230, 1).Using(Ease::OutBounce).RealTime().Then({this, &Market::Reshuffle});
//
// A tween is linear and on scaled time unless told otherwise. It reads its starting value at its first step, runs on
// while its owner is inactive, and ends without its completion when the owner is destroyed. When a newer tween takes
// over the same property the older stops changing it, but still completes. Everything is safe inside callbacks.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // `owner` may be null for these three.
  static Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Vector(Ref<Object> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
  static Tween Delay(Ref<Object> owner, float seconds, Action call);
  static Tween Delay(float seconds, Action call) { return Delay(nullptr, seconds, std::move(call)); }

  static Tween Move(Ref<Object> object, Vec3 to, float seconds);
  static Tween MoveX(Ref<Object> object, float to, float seconds);
  static Tween MoveY(Ref<Object> object, float to, float seconds);
  static Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds);
  static Tween MoveLocalX(Ref<Object> object, float to, float seconds);
  static Tween MoveLocalY(Ref<Object> object, float to, float seconds);
  // Through the three inner points, in the world; the outer two only shape the ends.
  static Tween MoveSpline(Ref<Object> object, const std::array<Vec3, 5>& points, float seconds);
  static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
  static Tween RotateZ(Ref<Object> object, float degrees, float seconds);

  // For a component with a `Tint`, or with an `Alpha` of its own. The component's object is the owner.
  template <class T>
  static Tween Alpha(Ref<T> target, float to, float seconds) {
    return Change(target->Owner(), kAlpha, seconds, [target, to, from = 0.f](float t, bool first) mutable {
      if (first) from = AlphaOf(*target);
      SetAlpha(*target, Lerp(from, to, t));
    });
  }

  template <class T>
  static Tween Colour(Ref<T> target, Color to, float seconds) {
    return Change(target->Owner(), kRgb | kAlpha, seconds, [target, to, from = to](float t, bool first) mutable {
      if (first) from = target->Tint;
      target->Tint = Lerp(from, to, t);
    });
  }

  Tween Using(Ease ease) const;
  Tween RealTime(bool real = true) const;
  // Waits before its first step.
  Tween After(float seconds) const;
  // Runs that many times in all. A delayed call is made each time; any other completion comes after the last.
  Tween Repeat(int times) const;
  // There and back again, that many times.
  Tween PingPong(int trips = kForever) const;
  Tween Then(Action completion) const;
  // CancelAll spares it. For what would otherwise be left half-way, with nobody to put it right.
  Tween Lasting() const;

  // Whether cancelling runs the completion.
  enum class Completion { Skip, Run };

  bool IsRunning() const;
  void Cancel(Completion completion = Completion::Skip) const;

  static bool IsRunningOn(Ref<Object> owner);
  static void CancelOn(Ref<Object> owner, Completion completion = Completion::Skip);
  static void CancelAll(Completion completion = Completion::Skip);
  static int Count();

  // For World.
  static void StepAll();
  static void EndAll();

  struct State;

 private:
  enum Property : unsigned { kX = 1, kY = 2, kScale = 4, kRotation = 8, kRgb = 16, kAlpha = 32 };

  // Gets the eased share of the way, and whether this is the tween's first step.
  using Apply = std::function<void(float t, bool first)>;

  explicit Tween(std::weak_ptr<State> state) : m_State(std::move(state)) {}

  static Tween Change(Ref<Object> owner, unsigned properties, float seconds, Apply apply);
  static Tween ChangePose(Ref<Object> object, unsigned properties, Vec3 (Object::*get)() const,
                          void (Object::*set)(Vec3), Vec3 to, float Vec3::*onlyAxis, float seconds);

  template <class T>
  static float AlphaOf(const T& target) {
    if constexpr (requires { target.Tint; }) {
      return target.Tint.a;
    } else {
      return target.Alpha;
    }
  }

  template <class T>
  static void SetAlpha(T& target, float alpha) {
    if constexpr (requires { target.Tint; }) {
      target.Tint.a = alpha;
    } else {
      target.Alpha = alpha;
    }
  }

  std::weak_ptr<State> m_State;
};

}  // namespace engine
