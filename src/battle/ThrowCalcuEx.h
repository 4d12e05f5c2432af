// Flies a projectile to a unit: straight and homing over a short way, in an arc over a long one.
// Hiding the projectile ends the flight without an arrival.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

class FSMObject;
namespace engine {
struct LayoutNode;
}

class ThrowCalcuEx : public engine::Component {
 public:
  enum class Type { Short, Long };

  // Takes the first step at once. `flip` says that the projectile's picture points left.
  void Go(FSMObject& target, float throwTime, Type type, bool flip);
  static Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t);

  std::function<void()> OnComplete;

 protected:
  void OnStep() override;
  void OnDisable() override;

 private:
  bool StepShort();
  bool StepLong();

  Ref<FSMObject> TargetObj;  // none while it is not flying
  Type m_Type = Type::Short;
  float ThrowTime = 0;
  float timeComplete = 0;
  bool m_Flip = false;
  Vec3 m_Start;
  Vec3 m_End;
};

// Keeps its object pointing at a place.
class ThrowCalcu : public engine::Component {
 public:
  Vec3 TargetPos;  // the origin means nowhere
  bool flip = false;

  void Configure(const engine::LayoutNode& node);

 protected:
  void OnLateStep() override;
  void OnDisable() override { TargetPos = {}; }
};
