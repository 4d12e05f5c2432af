/*
 * Flies a projectile to a unit and calls OnComplete when it arrives. Go records the target and
 * both ends of the path, and OnStep then advances a short or a long flight until it reports
 * arrival. A short flight chases the target's marker; a long one keeps the curve fixed at launch
 * and only turns towards the target. Disabling the object ends the flight without the callback.
 */
#include "battle/ThrowCalcuEx.h"

#include <cmath>
#include <utility>

#include "battle/FSMObject.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Time.h"

namespace {

// An arc over MAX_LEN bends towards a point ArcHeight above its middle; height and duration grow with the distance.
constexpr float MAX_LEN = 10;
constexpr float kArcHeight = 5;
constexpr float kArcSpeed = 0.6f;
constexpr float kAimUntil = 0.85f;  // any closer, and the projectile would whip round

const engine::LayoutComponent<ThrowCalcu> kInLayouts("ThrowCalcu");

void Face(engine::Object& object, Vec3 point, bool flip) {
  const Vec3 way = point - object.Position();
  const float degrees = std::atan2(way.y, way.x) / kRadiansPerDegree;
  object.LocalRotation({0, 0, flip ? degrees - 180 : degrees});
}

}  // namespace

// At t = 0.5 the result is a quarter p0, half p1 and a quarter p2, so the arc rises only half as
// high as its control point.
Vec3 ThrowCalcuEx::BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

void ThrowCalcuEx::Go(FSMObject& target, float throwTime, Type type, bool flip) {
  TargetObj = target;
  ThrowTime = throwTime;
  timeComplete = 0;
  m_Type = type;
  m_Flip = flip;
  m_Start = Vec3::From(Owner().Position().XY());
  m_End = Vec3::From(target.HitMarker().Position().XY());
  // This step may already finish a very short flight, so OnComplete has to be set before Go is
  // called.
  OnStep();
}

void ThrowCalcuEx::OnStep() {
  if (!TargetObj) return;
  if (!(m_Type == Type::Long ? StepLong() : StepShort())) return;
  // The target and the callback are both cleared before the call, so the callback may start a new
  // flight with Go.
  TargetObj = nullptr;
  if (const auto arrive = std::exchange(OnComplete, nullptr)) arrive();
}

void ThrowCalcuEx::OnDisable() {
  TargetObj = nullptr;
}

bool ThrowCalcuEx::StepShort() {
  const float delta = engine::Time::SmoothDelta();
  // Covers a share of the remaining gap, a fifth for a delta of 0.1 and a ThrowTime of 0.5, so the
  // approach slows down. The clock decides the arrival, not the distance.
  Owner().Position(Lerp(Owner().Position(), TargetObj->HitMarker().Position(), Clamp01(delta / ThrowTime)));
  timeComplete += delta;
  return timeComplete >= ThrowTime;
}

bool ThrowCalcuEx::StepLong() {
  // A distance of 20 gives a len of 2 and a control point 10 above the middle. Here timeComplete
  // is the position on the curve, from 0 to 1; with a ThrowTime of 1 it grows by 0.3 a second.
  const float len = Distance(m_Start, m_End) / MAX_LEN;
  const Vec3 center = (m_Start + m_End) * 0.5f + Vec3{0, kArcHeight * len, 0};
  // In this order: 0.6 / ThrowTime rounds differently.
  timeComplete += engine::Time::SmoothDelta() * (1 / ThrowTime * kArcSpeed) / len;
  Owner().Position(BezierCurve(m_Start, center, m_End, timeComplete));
  if (timeComplete < kAimUntil) Face(Owner(), TargetObj->HitMarker().Position(), m_Flip);
  return timeComplete >= 1;
}

void ThrowCalcu::Configure(const engine::LayoutNode& node) {
  TargetPos = node.Vector("target");
  flip = node.Flag("flip");
}

void ThrowCalcu::OnLateStep() {
  // A target at exactly the origin counts as none, and the rotation is left alone.
  if (TargetPos != Vec3{}) Face(Owner(), TargetPos, flip);
}
