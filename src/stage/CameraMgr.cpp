/*
 * Moves the battle camera by tweens on the world camera's object, whose local position is the
 * state that following, zooming, dragging and shaking share. Flags decide which of them may write
 * it: Update follows only while State is on and neither a drag nor a zoom is under way. Initialize
 * has to run first, since it finds the cameras and the resting place that the other methods use.
 */
#include "stage/CameraMgr.h"

#include <algorithm>
#include <optional>

#include "battle/FSMObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Listener.h"
#include "player/PlayerMgr.h"

namespace {

using engine::Tween;

struct ZoomLevel {
  float Y;
  float Size;
  float Leftmost;  // also how far behind the front a unit still counts
  float Rightmost;
};

constexpr ZoomLevel kZoomedOut{-4, 10, 6, 14.1f};
constexpr ZoomLevel kZoomedIn{-3, 8, 4.4f, 15};
constexpr float kZoomSeconds = 0.5f;
constexpr float kFollowSeconds = 1.2f * engine::Time::kFixedStep;
// Added to the squad's mean x, while kAheadOfEnemies is subtracted from the enemies', so the view
// leans towards the other side in both cases.
constexpr float kAheadOfSquad = 1.5f;
constexpr float kAheadOfEnemies = 5;

const ZoomLevel& Level(bool zoomed) {
  return zoomed ? kZoomedIn : kZoomedOut;
}

bool Counts(const Ref<FSMObject>& unit) {
  return unit && unit->IsLivingFighter() && !unit->Revival;
}

// The mean x of the units within `window` of the side's front, added up from the front backwards. `direction` is +1
// for a side that advances rightwards.
std::optional<float> FrontLine(const std::vector<Ref<FSMObject>>& side, float direction, float window) {
  // With direction 1, a window of 6 and units at 10, 8 and 3, the last is 7 behind the front and
  // drops out, so the result is 9. The front unit is always within a positive window, so the count
  // cannot be 0.
  std::vector<float> xs;
  for (const auto& unit : side) {
    if (Counts(unit)) xs.push_back(unit->Owner().Position().x);
  }
  if (xs.empty()) return std::nullopt;
  std::ranges::stable_sort(xs, [direction](float a, float b) { return a * direction > b * direction; });

  float sum = 0;
  float count = 0;
  for (const float x : xs) {
    if (std::abs(x - xs.front()) >= window) continue;
    sum += x;
    ++count;
  }
  return sum / count;
}

Vec3 RandomInUnitSphere() {
  Random& random = engine::Rng();
  // Points in the corners of the cube are drawn again, or a jolt could reach about 1.7 times
  // shakeAmount.
  while (true) {
    const Vec3 point{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
    if (point.Length() <= 1) return point;
  }
}

}  // namespace

bool CameraMgr::Initialize() {
  using engine::World::Find;
  const auto drag = Find("Drag Camera")->Require<engine::Listener>();
  drag->OnDragStart = [this](engine::Object&) { OnDragStart(); };
  drag->OnDrag = [this](engine::Object&, Vec2) { OnDrag(); };
  drag->OnDragEnd = [this](engine::Object&) { OnDragEnd(); };
  WorldCamera = Find("World_Camera")->Require<engine::Camera>();
  Stage_Camera = Find("Stage_Camera")->Require<engine::Camera>();
  DefaultWorldCameraLocalPos = Mount().LocalPosition();
  IsInitialize = true;
  return true;
}

engine::Object& CameraMgr::Mount() const {
  return WorldCamera->Owner();
}

Vec3 CameraMgr::RestPosition() const {
  return {DefaultWorldCameraLocalPos.x, Level(isZoom).Y, DefaultWorldCameraLocalPos.z};
}

void CameraMgr::Reset() {
  State = isDrag = IsShake = iszoomTween = false;
  Tween::CancelOn(Mount());
  SetSize(Level(isZoom).Size);
  // CalcCameraPos keeps the height and depth it finds, so the resting ones are set before it is
  // asked for the place of the fight.
  Mount().LocalPosition(RestPosition());
  Mount().LocalPosition(CalcCameraPos());
}

Vec3 CameraMgr::CalcCameraPos() const {
  const ZoomLevel& level = Level(isZoom);
  Vec3 target = Mount().LocalPosition();
  // The squad leads while any of its units counts, then the enemies, then the resting place.
  // Zoomed out, a squad mean of 9 gives 10.5, and one of 14 gives 15.5, which the clamp below cuts
  // to 14.1.
  if (const auto squad = FrontLine(PlayerMgr::Inst().PlayerTeamObj, 1, level.Leftmost)) {
    target.x = *squad + kAheadOfSquad;
  } else if (const auto enemies = FrontLine(PlayerMgr::Inst().EnemyTeamObj, -1, level.Leftmost)) {
    target.x = *enemies - kAheadOfEnemies;
  } else {
    return RestPosition();
  }
  target.x = std::clamp(target.x, level.Leftmost, level.Rightmost);
  return target;
}

// Setting out afresh every frame makes the camera slow down as it nears its target.
void CameraMgr::Update() {
  if (!IsInitialize || !State || isDrag) return;
  // The shake comes before the zoom check, so its time also runs down during a zoom.
  if (IsShake) Shake();
  if (iszoomTween) return;
  m_Follow.Cancel();
  m_Follow = Tween::MoveLocal(Mount(), CalcCameraPos(), kFollowSeconds).RealTime();
}

void CameraMgr::ShakeCamera(float duration, float amount) {
  if (IsShake) return;
  IsShake = true;
  shakeDuration = duration;
  shakeAmount = amount;
  originalPos = Mount().LocalPosition();
}

void CameraMgr::Shake() {
  if (shakeDuration <= 0) return StopShaking();
  // Each jolt is measured from the place where the shake began, so that jolts do not add up.
  Mount().LocalPosition(originalPos + RandomInUnitSphere() * shakeAmount);
  shakeDuration -= engine::Time::Delta();
}

void CameraMgr::StopShaking() {
  IsShake = false;
  // Following keeps the height it finds, so a jolt's height would stay if it were not put right
  // here.
  Mount().LocalPosition(AtZoomHeight());
}

Vec3 CameraMgr::AtZoomHeight() const {
  Vec3 position = Mount().LocalPosition();
  position.y = Level(isZoom).Y;
  return position;
}

void CameraMgr::SetZoom(bool on) {
  if (on == isZoom) return;
  isZoom = on;
  // Holds Update back until the size has arrived, or its follow tween would compete with the move
  // to the new height.
  iszoomTween = true;
  // This also ends the return from a drag, which would have cleared isDrag.
  Tween::CancelOn(Mount());
  isDrag = false;
  Tween::MoveLocal(Mount(), AtZoomHeight(), kZoomSeconds);
  Tween::Value(Mount(), WorldCamera->Size, Level(on).Size, kZoomSeconds, [this](float size) {
    SetSize(size);
  }).Then([this] { iszoomTween = false; });
}

void CameraMgr::SetSize(float size) {
  WorldCamera->Size = Stage_Camera->Size = size;
}

void CameraMgr::OnDragStart() {
  // Cancelling a zoom here would also drop the step that clears iszoomTween, and following would
  // stay off.
  if (iszoomTween) return;
  Tween::CancelOn(Mount());
  StopShaking();
  isDrag = true;
}

// The drag has moved the camera already. Its bounds are the same at both zoom levels.
void CameraMgr::OnDrag() {
  Vec3 position = Mount().LocalPosition();
  position.x = std::clamp(position.x, kZoomedOut.Leftmost, kZoomedOut.Rightmost);
  Mount().LocalPosition(position);
}

void CameraMgr::OnDragEnd() {
  Mount().LocalPosition(AtZoomHeight());
  // isDrag stays set until the camera is back, so that Update does not start a follow tween during
  // the return.
  Tween::MoveLocal(Mount(), CalcCameraPos(), engine::Time::kFixedStep).Then([this] { isDrag = false; });
}
