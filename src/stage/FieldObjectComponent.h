// A prop on the battlefield that breaks when the fight comes too close.
#pragma once

#include "engine/scene/Component.h"

class FieldObjectComponent : public engine::Component {
 public:
  bool IsDie = false;
  void ObjectHit();
  void ObjectSkillHit();
};
