#pragma once

#include <string>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

// Moves a camera sideways while its object is dragged, so that the world follows the pointer. The drag handlers of the
// object's Listener run after each move.
class DragCamera : public Component {
 public:
  // `delta` is in units of the screen.
  void Drag(Vec2 delta) const;

  // The name of the camera's object.
  std::string CameraName;
};

}  // namespace engine
