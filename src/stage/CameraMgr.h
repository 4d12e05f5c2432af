// The battle camera: follows the front of the squad, can be dragged and zoomed, and shakes.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "core/SingleTon.h"
#include "engine/animation/Tween.h"

namespace engine {
class Camera;
}

class CameraMgr : public MgrBase<CameraMgr> {
 public:
  bool Initialize() override;
  void Update();
  // Stops following and jumps to where the fight is.
  void Reset();
  // Where the camera wants to be, as its local position.
  Vec3 CalcCameraPos() const;
  void SetZoom(bool on);
  // Ignored while a shake is running.
  void ShakeCamera(float duration, float amount);

  void OnDragStart();
  void OnDrag();
  void OnDragEnd();

  Ref<engine::Camera> WorldCamera;
  bool State = false;  // following is on

 private:
  void Shake();
  void StopShaking();
  void SetSize(float size);
  engine::Object& Mount() const;
  Vec3 RestPosition() const;
  Vec3 AtZoomHeight() const;

  Ref<engine::Camera> Stage_Camera;
  Vec3 DefaultWorldCameraLocalPos;
  engine::Tween m_Follow;
  bool isDrag = false;
  bool isZoom = false;
  bool iszoomTween = false;
  bool IsShake = false;
  float shakeDuration = 0;
  float shakeAmount = 0;
  Vec3 originalPos;
};
