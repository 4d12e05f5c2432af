// Ties a pooled effect to a unit: keeps it drawn just in front of the unit, and returns it to the pool when the unit
// is gone. An aura is drawn just behind the unit instead, and also ends when the unit dies.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FSMObject;
namespace engine {
class Drawable;
}

class EffectDelete : public engine::Component {
 public:
  static void Bind(engine::Object& effect, FSMObject& unit, bool aura = false);
  // Lets go of the unit, and gives the effect back to the pool.
  void Reset();

 private:
  void OnCreate() override;
  void OnStep() override;
  void FollowDrawingOrder();

  Ref<FSMObject> parent;
  bool isAura = false;
  std::vector<Ref<engine::Drawable>> m_Drawables;
};
