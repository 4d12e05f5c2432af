#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

// A small decorative movement that a layout asks for, in real time. It works on top of the pose that others set, and
// takes itself back when it stops.
class Motion : public Component {
 public:
  enum class Kind {
    Pulse,   // grows and shrinks
    Bob,     // floats up and down
    Nudge,   // floats left and right
    Wiggle,  // rocks
    Spin,
    Blink,  // fades the object's panel out and in
    Pop,    // springs to its size once, each time it is enabled
  };

  // A `period` or `amount` of 0 takes the kind's usual one.
  Motion(Kind kind, float period, float amount);

  // Ends a pop at once.
  void Settle();

 private:
  void OnEnable() override;
  void OnDisable() override { Apply(0); }
  void OnLateStep() override;
  float Displacement() const;
  void Apply(float displacement);

  Kind m_Kind;
  float m_Period;
  float m_Amount;
  float m_Elapsed = 0;
  float m_Applied = 0;
};

}  // namespace engine
