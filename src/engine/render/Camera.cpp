/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport.
 * OnEnable and OnDisable maintain the list, which All, Main and ForLayer search. The conversions
 * use the owner's position and Size, but not its rotation or scale.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {
namespace {

// In the order in which they were enabled. Never freed, since cameras may outlive other statics.
std::vector<Camera*>& Running() {
  static auto* const cameras = new std::vector<Camera*>;
  return *cameras;
}

Camera* Hindmost(const auto& matches) {
  Camera* hindmost = nullptr;
  for (Camera* camera : Running()) {
    // The strict comparison leaves a tie to the camera enabled first. Without a match the result
    // is null.
    if (matches(*camera) && (!hindmost || camera->Depth < hindmost->Depth)) hindmost = camera;
  }
  return hindmost;
}

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = Running();
  // Sorts a copy, lowest depth first; being stable, it leaves equal depths in the order of
  // enabling.
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

Camera* Camera::Main() {
  return Hindmost([](const Camera& camera) { return camera.IsMain; });
}

Camera* Camera::ForLayer(int layer) {
  return Hindmost([layer](const Camera& camera) { return camera.Shows(layer); });
}

void Camera::OnEnable() {
  Running().push_back(this);
}

void Camera::OnDisable() {
  std::erase(Running(), this);
}

Affine Camera::WorldToScreen() const {
  // Size is half the height shown: a point that far above the camera lands kHeight / 2 above the
  // screen's origin, which is the camera's own position.
  const float scale = Screen::kHeight / 2 / Size;
  return {{scale, 0}, {0, scale}, -Owner().ToWorld().origin * scale};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  return WorldToScreen() * point.XY();
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  // Undoes WorldToScreen, so the two must change together.
  return Vec3::From(Owner().ToWorld().origin + point * Size / (Screen::kHeight / 2));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // The depth passes through unchanged here and in ViewportToWorld, so a round trip keeps it.
  return Vec3::From(Screen::ToViewport(WorldToScreen(point)), point.z);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return Vec3::From(ScreenToWorld(Screen::FromViewport(point.XY())).XY(), point.z);
}

}  // namespace engine
