// An orthographic view of some layers that fills the screen, centred on its object's world position. The object's
// scale and rotation do not affect it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  // The enabled, active cameras by depth, the hindmost first.
  static std::vector<Camera*> All();
  // The hindmost camera marked IsMain, or null.
  static Camera* Main();
  // The hindmost camera that shows the layer, or null.
  static Camera* ForLayer(int layer);

  bool Shows(int layer) const { return layer >= 0 && layer < 32 && (Layers >> layer & 1) != 0; }

  // The z of a point passes through these unchanged.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;

  Vec2 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point) const;
  Affine WorldToScreen() const;

  float Size = 1;              // half the height of the view, in world units
  float Depth = 0;             // a camera of greater depth draws over the others
  std::uint32_t Layers = ~0u;  // one bit for each layer shown
  bool IsMain = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
