#include "engine/widgets/Motion.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"

namespace engine {
namespace {

struct Usual {
  float period;
  float amount;
};

// In the order of Motion::Kind.
constexpr Usual kUsual[] = {{1, 0.08f}, {1.2f, 6}, {0.9f, 8}, {0.7f, 7}, {6, 360}, {1.2f, 0.75f}, {0.2f, 0.12f}};

// Falls from 1 to 0, overshooting a little.
float SpringBack(float t) {
  const float left = 1 - t;
  return left * left * (3.2f * left - 2.2f);
}

}  // namespace

Motion::Motion(Kind kind, float period, float amount)
    : m_Kind(kind),
      m_Period(period > 0 ? period : kUsual[static_cast<int>(kind)].period),
      m_Amount(amount != 0 ? amount : kUsual[static_cast<int>(kind)].amount) {}

void Motion::Settle() {
  if (m_Kind != Kind::Pop) return;
  m_Elapsed = m_Period;
  Apply(0);
}

// A pop starts in the late step, so code that opens a window and reads positions in it sees the final ones.
void Motion::OnEnable() {
  m_Elapsed = 0;
}

void Motion::OnLateStep() {
  Apply(Displacement() * m_Amount);
  m_Elapsed += Time::RealDelta();
  if (m_Kind != Kind::Pop) m_Elapsed = std::fmod(m_Elapsed, m_Period);
}

float Motion::Displacement() const {
  const float t = m_Elapsed / m_Period;
  switch (m_Kind) {
    case Kind::Pop:
      return -SpringBack(Clamp01(t));
    case Kind::Spin:
      return -t;
    case Kind::Blink:
      return (1 - std::cos(t * 2 * kPi)) / 2;
    default:
      return std::sin(t * 2 * kPi);
  }
}

void Motion::Apply(float displacement) {
  const float previous = std::exchange(m_Applied, displacement);
  if (previous == displacement) return;
  const float change = displacement - previous;
  Object& object = Owner();
  switch (m_Kind) {
    case Kind::Pulse:
    case Kind::Pop: {
      // Rounding keeps a scale from drifting over many rounds.
      const auto rescale = [&](float scale) {
        return Round(scale / (1 + previous) * 1e4f) / 1e4f * (1 + displacement);
      };
      const Vec3 scale = object.LocalScale();
      return object.LocalScale({rescale(scale.x), rescale(scale.y), scale.z});
    }
    case Kind::Bob:
      return object.LocalPosition(object.LocalPosition() + Vec3{0, change, 0});
    case Kind::Nudge:
      return object.LocalPosition(object.LocalPosition() + Vec3{change, 0, 0});
    case Kind::Wiggle:
    case Kind::Spin:
      return object.LocalRotation(object.LocalRotation() + Vec3{0, 0, change});
    case Kind::Blink:
      object.GetOrAdd<Panel>().Alpha = 1 - displacement;
  }
}

}  // namespace engine
