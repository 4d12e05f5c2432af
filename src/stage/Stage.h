// Animates a map: its far background "back", the clouds below "Cloud", and a passing "SubWay" or "car".
#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Stage : public engine::Component {
 private:
  struct Vehicle {
    Ref<engine::Object> Body;
    float From;
    float To;
    engine::Tween Ani{};
  };

  void OnStart() override;
  void OnLateStep() override;
  void OnDisable() override;
  void KeepTrafficGoing();
  void MoveClouds(float speed);

  Ref<engine::Object> m_Back;
  Ref<engine::Object> m_Cloud;
  std::vector<Vehicle> m_Traffic;
  Vec3 start_position;
};
