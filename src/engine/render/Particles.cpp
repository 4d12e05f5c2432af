/*
 * Simulates short-lived particles and draws them as scaled copies of one picture. Each frame
 * OnAnimate moves the living, lets Produce emit new ones while a round is playing, and applies the
 * ending once nothing is left. Moving comes first, so newborn particles are drawn where they were
 * born.
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

// Apart from the engine's generator, so that changing an effect cannot change how a battle goes.
float Pick(Particles::Range range) {
  static Random random;
  return random.Range(range.min, range.max);
}

}  // namespace

void Particles::Play() {
  m_Playing = true;
  m_Elapsed = 0;
  Emit(Burst);
}

// Unlike Stop, this drops the particles in flight, and the owed fraction too, so the next round
// starts afresh.
void Particles::OnDisable() {
  Stop();
  m_Particles.clear();
  m_Owed = 0;
}

void Particles::Emit(int count) {
  // Set even for a count of 0, so that a round without particles still reaches its ending.
  m_Unfinished = true;
  // Particles above the limit are dropped, not postponed.
  for (int i = 0; i < count && LiveCount() < kMostParticles; ++i) {
    const float direction = Pick(Direction) * kRadiansPerDegree;
    const float spin = Pick(Spin);
    // An area 10 wide gives positions from -5 to 5. Without spin the picture stays upright. The
    // least life keeps Draw from dividing by zero.
    m_Particles.push_back({.position = {Area.x * Pick({-0.5f, 0.5f}), Area.y * Pick({-0.5f, 0.5f})},
                           .velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(Speed),
                           .size = Pick(Size),
                           .angle = spin == 0 ? 0 : Pick({0, 360}),
                           .spin = spin,
                           .life = std::max(Pick(Life), 0.001f)});
  }
}

void Particles::OnAnimate() {
  const float seconds = RealTime ? Time::RealDelta() : Time::Delta();
  Move(seconds);
  if (m_Playing) Produce(seconds);
  // The exchange comes last, so the flag is cleared only when all is over, and the ending is
  // applied once until something is emitted again.
  if (m_Playing || !m_Particles.empty() || !std::exchange(m_Unfinished, false)) return;
  if (End == Ending::Hide) Owner().Active(false);
  if (End == Ending::Destroy) Owner().Destroy();
}

void Particles::Move(float seconds) {
  // Exponential, so that the frame rate does not matter: with a drag of 2, two steps of 0.1 s slow
  // a particle as much as one of 0.2 s.
  const float kept = std::exp(-Drag * seconds);
  for (Particle& particle : m_Particles) {
    particle.velocity = particle.velocity * kept - Vec2{0, Gravity * seconds};
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Produce(float seconds) {
  // A single round counts only the time it has left. At a rate of 25, a frame of 0.1 s owes 2.5:
  // two are emitted, and the next frame emits three.
  m_Owed += Rate * (Loop ? seconds : std::min(seconds, Duration - m_Elapsed));
  const int due = FloorToInt(m_Owed);
  m_Owed -= due;
  Emit(due);

  m_Elapsed += seconds;
  if (m_Elapsed < Duration) return;
  if (!Loop) Stop();
  // Without a duration a loop emits on at its rate, and the burst is not repeated every frame.
  if (Loop && Duration > 0) Play();
}

const Image& Particles::Shown() const {
  return Picture ? *Picture : Image::White();
}

Rect Particles::Bounds() const {
  // The picture's diagonal in widths, which covers any rotation about a pivot inside it. A 30 x 40
  // picture gives 50 / 30, so a particle of size 3 reaches 5.
  const float reach = Shown().Size.Length() / Shown().Size.x * std::max(1.f, EndScale);
  Rect bounds;
  for (const Particle& particle : m_Particles) {
    bounds = bounds.Union(Rect{particle.position, particle.position}.Grown(particle.size * reach));
  }
  return bounds;
}

void Particles::Draw(Canvas& canvas) const {
  canvas.SetBlend(Blending);
  for (const Particle& particle : m_Particles) {
    const float t = particle.age / particle.life;
    // Size is a width: 10, growing to three times that, is 20 at half the life, so a picture 40
    // wide is scaled by 0.5.
    const float scale = particle.size * Lerp(1.f, EndScale, t) / Shown().Size.x;
    const float angle =
        Aligned ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : particle.angle;
    // The colour holds for most of the life and goes quickly at the end.
    canvas.DrawPlaced(Shown(), Affine::Pose(particle.position, angle, {scale, scale}),
                      Tint * Lerp(Color{}, EndTint, t * t));
  }
}

}  // namespace engine
