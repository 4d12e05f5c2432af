/*
 * Moves the named camera sideways against the drag, so that the view follows it.
 */
#include "engine/widgets/DragCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {

void DragCamera::Drag(Vec2 delta) const {
  const Ref<Object> camera = World::Find(CameraName);
  // With Size 5 and a screen height of 1000, a drag of 100 moves the camera by 1.
  const float worldPerScreen = 2 * camera->Require<Camera>()->Size / Screen::kHeight;
  camera->Position(camera->Position() - Vec3{delta.x * worldPerScreen, 0, 0});
}

}  // namespace engine
