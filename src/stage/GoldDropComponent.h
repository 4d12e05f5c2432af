// A coin or jewel that pops out of the field box, or of the stage's end point, spins, and flies to its counter.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

class GoldDropComponent : public engine::Component {
 public:
  static constexpr float kRise = 0.1f;  // of the arc's end over its start

  // The points are in the world of the field box's camera. The caller then shows the drop.
  void Initialize(Vec3 startPos, Vec3 endPos, float height, float speed, GoodsType goods, bool isStageobj, float xpos);

 private:
  void OnStep() override;
  void OnDisable() override;
  void StepArc();
  void FaceAlong(Vec3 heading);
  void EndMove();
  void FlyToCounter();
  void Hide();

  float Height = 0;
  float Speed = 0;
  float Xpos = 0;
  float MemLen = 0;
  float MemTimeComplete = 0;
  float timerDelete = 0;
  bool IsInit = false;
  bool move_end = false;
  bool IsStageObj = false;
  GoodsType type = GoodsType::Gold;
};
