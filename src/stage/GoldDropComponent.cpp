/*
 * Moves a thrown coin or jewel through an arc, a spin on the spot and a flight to its HUD counter.
 * Initialize has to come first, since OnStep does nothing until IsInit is set, and OnDisable
 * clears it again for the next use. StepArc advances the arc frame by frame; EndMove and
 * FlyToCounter run as tweens, each calling the next step on completion. Meanwhile timerDelete
 * limits the whole life to 2.5 seconds.
 */
#include "stage/GoldDropComponent.h"

#include <cmath>

#include "app/CNGUIManager.h"
#include "battle/ThrowCalcuEx.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerMgr.h"
#include "stage/Overlay.h"
#include "stage/StageMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

const engine::LayoutComponent<GoldDropComponent> kInLayouts("GoldDropComponent");

constexpr float MAX_LEN = 30;
constexpr float HCenter = 0.5f;
constexpr float kLongestLife = 2.5f;
constexpr float kSpinDegrees = 540;
constexpr float kSpinSeconds = 0.5f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kLookAhead = 0.01f;  // of the arc

}  // namespace

void GoldDropComponent::Initialize(Vec3 startPos, Vec3 endPos, float height, float speed, GoodsType goods,
                                   bool isStageobj, float xpos) {
  Height = height;
  Speed = speed;
  Xpos = xpos;
  // The points only measure the arc, as StepArc works out its own ends. An offset of 0.05 and a
  // rise of 0.1 give a length of about 0.112 and a MemLen of about 0.0037, so a height of 10 lifts
  // the bend by some 0.037.
  MemLen = Distance(Vec3::From(startPos.XY()), Vec3::From(endPos.XY())) / MAX_LEN;
  MemTimeComplete = 0;
  timerDelete = kLongestLife;
  IsInit = true;
  move_end = false;
  IsStageObj = isStageobj;
  type = goods;
  Owner().GetBelow<engine::Sprite>()->SpriteName(type == GoodsType::Gold ? "icon_gold" : "icon_dia");
}

void GoldDropComponent::OnStep() {
  if (!IsInit) return;
  if (timerDelete <= 0) return Hide();
  timerDelete -= engine::Time::Delta();
  if (!move_end) StepArc();
}

void GoldDropComponent::OnDisable() {
  IsInit = false;
  engine::Tween::CancelOn(Owner());
}

// The arc is anchored anew every frame, so it stays with its source while the camera moves.
void GoldDropComponent::StepArc() {
  const StageMgr& stage = StageMgr::Inst();
  const Vec3 start =
      OverField(IsStageObj ? PlayerMgr::Inst().EndPointPos : stage.FieldBoxNowPos, *stage.FieldBoxCamera);
  const Vec3 end = start + Vec3{Xpos, kRise, 0};
  const Vec3 bend = (start + end) * HCenter + Vec3{0, Height * MemLen, 0};
  // Speed counts arcs per second: at 4 the arc takes a quarter of a second.
  MemTimeComplete += engine::Time::Delta() * Speed;
  // The clamp stops the drop at the arc's end when a long frame overshoots it.
  const Vec3 at = ThrowCalcuEx::BezierCurve(start, bend, end, Clamp01(MemTimeComplete));
  Owner().Position(at);
  FaceAlong(ThrowCalcuEx::BezierCurve(start, bend, end, MemTimeComplete + kLookAhead) - at);
  if (MemTimeComplete >= 1) EndMove();
}

// A flat coin turns to the way it flies, and is mirrored rather than turned upside down when that is leftward.
void GoldDropComponent::FaceAlong(Vec3 heading) {
  if (heading.x == 0 && heading.y == 0) return;
  // A heading of (-1, 1) gives 45 degrees, and the half turn about y makes that point up and left.
  const float degrees = std::atan2(heading.y, std::abs(heading.x)) / kRadiansPerDegree;
  Owner().LocalRotation({0, heading.x < 0 ? 180.f : 0.f, degrees});
}

void GoldDropComponent::EndMove() {
  move_end = true;
  // Starts from the 0 or 180 that FaceAlong left, so the coin does not jump; one and a half turns
  // follow.
  const float from = Owner().LocalRotation().y;
  engine::Tween::Value(Owner(), from, from + kSpinDegrees, kSpinSeconds, [this](float degrees) {
    Owner().LocalRotation({0, degrees, 0});
  }).Then({this, &GoldDropComponent::FlyToCounter});
}

void GoldDropComponent::FlyToCounter() {
  const bool isGold = type == GoodsType::Gold;
  const auto hud = Window<CGUI_MainUIWin>();
  const Ref<engine::Object> icon = !hud ? nullptr : isGold ? hud->Gold_Sprite : hud->Dial_Sprite;
  // Gold from the stage's end point vanishes after its spin, while a jewel from there still flies.
  if (!icon || (IsStageObj && isGold)) return Hide();
  const Vec3 target =
      SeenThrough(*CNGUIManager::GetInstance().GetUICamera(0), icon->Position(), *StageMgr::Inst().FieldBoxCamera);
  engine::Tween::Move(Owner(), target, kFlightSeconds).Then({this, &GoldDropComponent::Hide});
}

void GoldDropComponent::Hide() {
  Owner().Active(false);
}
