// A pooled panel that rises, fades and then hides itself, which returns it to its pool.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Panel;
}

class FloatingLabel : public engine::Component {
 public:
  Ref<engine::Object> CreatePos;  // where it starts

 protected:
  // `seconds` is real time, whatever the game speed.
  void Float(float seconds, float rise);

  Ref<engine::Panel> m_Panel;

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnDisable() override;

  engine::Tween m_Fade;
};
