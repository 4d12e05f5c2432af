// A box that notices when it begins to overlap the box of another trigger.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Trigger : public Component {
 public:
  Trigger() = default;
  // A copy listens to nothing and touches nothing yet.
  Trigger(const Trigger& other) : Component(other), Box(other.Box) {}

  Rect Box = Rect::Around({}, {1, 1});  // in local units
  // Called in the late step with the other's object, once for each time that they meet.
  std::function<void(Object& other)> OnEnter;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateStep() override;
  Rect WorldBox() const { return Owner().ToWorld().Bounds(Box); }

  std::vector<Ref<Trigger>> m_Touching;
};

}  // namespace engine
