// A unit's state and the animation that shows it. It decides nothing: the battle sets the state and reads it back.
#pragma once

#include "base/Ref.h"
#include "battle/ObjectState.h"
#include "engine/scene/Component.h"

class FSMObject;
namespace engine {
class Skeleton;
}

class FSMBase : public engine::Component {
 public:
  // An exhausted unit takes only `idle` and `die`. With `obj`, the unit's buffs and side adjust the animation's speed.
  void SetState(ObjectState newState, float timescale = 1, const FSMObject* obj = nullptr);

  Ref<engine::Skeleton> Ani;
  ObjectState ObjState = ObjectState::idle;

 protected:
  void OnCreate() override;
  void OnEnable() override;
};
