#include "engine/scene/Object.h"

namespace engine {
namespace {

// What is left of an axis that is turned out of the screen's plane. Exact for the mirror, which is the usual case.
float Foreshortening(float degrees) {
  if (degrees == 0) return 1;
  return std::abs(degrees) == 180 ? -1 : std::cos(degrees * kRadiansPerDegree);
}

Affine Tilt(Vec3 rotation) {
  return {{Foreshortening(rotation.y), 0}, {0, Foreshortening(rotation.x)}, {}};
}

float Ratio(float value, float unit) {
  return unit == 0 ? value : value / unit;
}

// The turn and mirror of `pose`, given the signs of its scale.
Vec3 RotationOf(const Affine& pose, Vec3 scale) {
  const bool mirrored = pose.Determinant() * scale.x * scale.y < 0;
  const Vec2 axis = scale.x < 0 ? -pose.xAxis : pose.xAxis;
  if (axis == Vec2{}) return {};
  return {0, mirrored ? 180.f : 0.f, std::atan2(axis.y, mirrored ? -axis.x : axis.x) / kRadiansPerDegree};
}

}  // namespace

void Object::LocalPosition(Vec3 position) {
  m_Position = position;
  MarkMoved();
}

void Object::LocalRotation(Vec3 degrees) {
  m_Rotation = degrees;
  MarkMoved();
}

void Object::LocalScale(Vec3 scale) {
  m_Scale = scale;
  MarkMoved();
}

Vec3 Object::Position() const {
  if (!m_Parent) return m_Position;
  const float z = m_Parent->Position().z + (m_Position.z == 0 ? 0 : m_Position.z * m_Parent->WorldScale().z);
  return Vec3::From(ToWorld().origin, z);
}

void Object::Position(Vec3 position) {
  if (!m_Parent) return LocalPosition(position);
  const float z = Ratio(position.z - m_Parent->Position().z, m_Parent->WorldScale().z);
  LocalPosition(Vec3::From(m_Parent->ToWorld().Inverse() * position.XY(), z));
}

Vec3 Object::WorldScale() const {
  if (!m_Parent) return m_Scale;
  const Vec3 above = m_Parent->WorldScale();
  return {above.x * m_Scale.x, above.y * m_Scale.y, above.z * m_Scale.z};
}

const Affine& Object::ToWorld() const {
  if (m_Moved) {
    Affine local = Affine::Pose({}, m_Rotation.z, m_Scale.XY());
    if (m_Rotation.x != 0 || m_Rotation.y != 0) local = Tilt(m_Rotation) * local;
    local.origin = m_Position.XY();
    m_ToWorld = m_Parent ? m_Parent->ToWorld() * local : local;
    m_Moved = false;
  }
  return m_ToWorld;
}

void Object::Parent(Ref<Object> parent) {
  const Affine pose = parent ? parent->ToWorld().Inverse() * ToWorld() : ToWorld();
  const Vec3 position = Position();
  const Vec3 scale = WorldScale();
  const Vec3 unit = parent ? parent->WorldScale() : Vec3::All(1);

  AttachTo(parent);
  m_Scale = {Ratio(scale.x, unit.x), Ratio(scale.y, unit.y), Ratio(scale.z, unit.z)};
  m_Rotation = RotationOf(pose, m_Scale);
  Position(position);
}

// Whatever lies below a moved object is marked too, so the marking can stop at one that already is.
void Object::MarkMoved() {
  if (std::exchange(m_Moved, true)) return;
  for (Object* child : m_Children) child->MarkMoved();
}

}  // namespace engine
