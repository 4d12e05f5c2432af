// A prop on the battlefield that breaks when the fight comes too close: after four blows, or one magic.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

class FieldObjectComponent : public engine::Component {
 public:
  bool IsDie() const { return HitCount >= kHitsToBreak; }
  void ObjectHit();
  void ObjectSkillHit();

 private:
  static constexpr int kHitsToBreak = 4;

  void OnEnable() override;
  void OnDisable() override;
  void Play(std::string_view animation);
  void OnAnimationEnd(const std::string& animation);
  void Explode();

  Ref<engine::Skeleton> Ani;
  int HitCount = 0;
};
