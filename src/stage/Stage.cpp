#include "stage/Stage.h"

#include <optional>

#include "app/CFrameGame.h"
#include "app/SoundMgr.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "stage/CameraMgr.h"

namespace {

constexpr float kScrollFrom = 4;
constexpr float kBackFollow = 0.5f;
constexpr float kCloudLeft = -4;
constexpr float kCloudRight = 24;
constexpr float kCloudSpeed = 0.02f;  // a frame
constexpr float kTitleCloudSpeed = 0.03f;
constexpr float kSubwayEnd = 40;
constexpr float kCarEnd = 30;
constexpr float kPassSeconds = 12;

// How far the battle camera is past the point from which backgrounds move, if it is.
std::optional<float> CameraTravel() {
  const CameraMgr& camera = CameraMgr::Inst();
  if (!camera.IsInitialize || !camera.WorldCamera) return std::nullopt;
  const float travel = camera.WorldCamera->Owner().LocalPosition().x - kScrollFrom;
  return travel > 0 ? std::optional(travel) : std::nullopt;
}

void SetLocalX(engine::Object& object, float x) {
  Vec3 position = object.LocalPosition();
  position.x = x;
  object.LocalPosition(position);
}

// A further layer of a map, which goes with the camera by the share `follow`. Like "back", it goes home whenever the
// map is hidden, since a pooled map shows again for a camera that starts from the left.
class Parallax : public engine::Component {
 public:
  void Configure(const engine::LayoutNode& node) { m_Follow = node.Float("follow"); }

 private:
  void OnStart() override { m_Start = Owner().LocalPosition(); }
  void OnLateStep() override {
    if (const auto travel = CameraTravel()) SetLocalX(Owner(), *travel * m_Follow);
  }
  void OnDisable() override {
    if (m_Start) Owner().LocalPosition(*m_Start);
  }

  float m_Follow = 0;
  std::optional<Vec3> m_Start;
};

// Rumbles at once, and again with every pass of the train.
class trainsound : public engine::Component {
  void OnEnable() override {
    Rumble();
    m_SubwayAni = engine::Tween::Delay(Owner(), kPassSeconds, Rumble).Repeat(engine::Tween::kForever);
  }
  void OnDisable() override { m_SubwayAni.Cancel(); }
  static void Rumble() { SoundMgr::Inst().PlayOneShot(SoundType::train); }

  engine::Tween m_SubwayAni;
};

const engine::LayoutComponent<Stage> kStageInLayouts("Stage");
const engine::LayoutComponent<Parallax> kParallaxInLayouts("Parallax");
const engine::LayoutComponent<trainsound> kTrainsoundInLayouts("trainsound");

}  // namespace

void Stage::OnStart() {
  for (engine::Object* object : Owner().Tree(engine::Search::ActiveOnly)) {
    if (object->Name == "back") {
      m_Back = object;
      start_position = object->LocalPosition();
    } else if (object->Name == "SubWay" || object->Name == "car") {
      m_Traffic.push_back({object, object->LocalPosition().x, object->Name == "car" ? kCarEnd : kSubwayEnd});
    } else if (object->Name == "Cloud") {
      m_Cloud = object;
    }
  }
}

// Late, so that the layers keep step with a camera that a tween has just moved.
void Stage::OnLateStep() {
  KeepTrafficGoing();
  if (engine::World::SceneName() != CFrameGame::kScene) return MoveClouds(kTitleCloudSpeed);
  const auto travel = CameraTravel();
  if (!m_Back || !travel) return;
  SetLocalX(*m_Back, *travel * kBackFollow);
  MoveClouds(kCloudSpeed);
}

void Stage::OnDisable() {
  if (m_Back) m_Back->LocalPosition(start_position);
}

// A change of mode cancels every tween, which would park the train on the bridge for good.
void Stage::KeepTrafficGoing() {
  for (Vehicle& vehicle : m_Traffic) {
    if (vehicle.Ani.IsRunning()) continue;
    SetLocalX(*vehicle.Body, vehicle.From);
    vehicle.Ani = engine::Tween::MoveLocalX(vehicle.Body, vehicle.To, kPassSeconds).Repeat(engine::Tween::kForever);
  }
}

void Stage::MoveClouds(float speed) {
  if (!m_Cloud) return;
  for (engine::Object* cloud : m_Cloud->ChildView()) {
    const Vec3 at = cloud->LocalPosition();
    if (at.x > kCloudRight) {
      cloud->LocalPosition({kCloudLeft, at.y, 0});
    } else {
      SetLocalX(*cloud, at.x + engine::Time::kFixedStep * speed);
    }
  }
}
