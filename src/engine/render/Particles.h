// Sparks, smoke and confetti: short-lived copies of one picture, thrown from the object's origin. It plays whenever it
// is enabled. Lengths are in the object's local units, and the particles move with the object.
#pragma once

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"

namespace engine {

class Particles : public Drawable {
 public:
  // Each particle draws its own value from it.
  struct Range {
    float min = 0;
    float max = 0;
  };

  // What becomes of the object once it has played and its last particle is gone.
  enum class Ending { Stay, Hide, Destroy };

  // Starts a round: the burst at once, then `Rate` a second for `Duration`.
  void Play();
  // Emits no more; the particles in flight live out their time.
  void Stop() { m_Playing = false; }
  void Emit(int count);
  bool IsPlaying() const { return m_Playing; }
  int LiveCount() const { return Count(m_Particles); }

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

  const Image* Picture = nullptr;  // plain squares without one
  Blend Blending = Blend::Normal;

  int Burst = 0;
  float Rate = 0;
  float Duration = 0;
  bool Loop = false;
  bool RealTime = false;
  Ending End = Ending::Stay;

  Vec2 Area;  // the size of the box in which they are born
  Range Life{0.5f, 0.5f};
  Range Direction{0, 360};  // degrees anticlockwise from the right
  Range Speed;
  float Gravity = 0;  // downwards
  float Drag = 0;     // how quickly they slow down, per second
  Range Size{1, 1};   // the picture's width
  float EndScale = 1;
  Range Spin;            // degrees a second
  bool Aligned = false;  // the picture's right side points the way it flies
  Color Tint;
  Color EndTint{1, 1, 1, 0};  // multiplies Tint by the end of a particle's life

 protected:
  void OnEnable() override { Play(); }
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float life = 0;
    float age = 0;
  };

  void OnAnimate() override;
  void Move(float seconds);
  void Produce(float seconds);
  const Image& Shown() const;

  std::vector<Particle> m_Particles;
  bool m_Playing = false;
  bool m_Unfinished = false;
  float m_Elapsed = 0;
  float m_Owed = 0;  // the fraction of a particle that the rate has not yet emitted
};

}  // namespace engine
