/*
 * Shows a unit's hit points as a coloured fill and keeps the gauge over the unit on screen.
 * FSMObject::MakeHpBar supplies Target, MyBuild and ShadowObj after creation, and without a Target
 * the late step does nothing. For the player's camp that step also copies the respawn text and
 * icon from PlayerMgr.
 */
#include "battle/HpBar.h"

#include "app/CNGUIManager.h"
#include "engine/assets/Layouts.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"

namespace {

const engine::LayoutComponent<HpBar> kInLayouts("HpBar");

constexpr Color kPlayerColour = Color::Hex(0x5fe08d);
constexpr Color kEnemyColour = Color::Hex(0xff5d73);

}  // namespace

void HpBar::OnCreate() {
  m_Sprite = Owner().Require<engine::Sprite>();
  m_Track = Owner().Find<engine::Sprite>("Track");
  // The counter and the icon are optional in a layout; ShowRespawn runs only when both were found.
  if (const auto count = Owner().TryFind("RespawnCount")) RespawnCount = count->Get<engine::Label>();
  if (const auto icon = Owner().TryFind("HeroIcon")) HeroIcon = icon->Get<engine::Sprite>();
}

void HpBar::SetValue(float value) {
  // Healing may go past MaxHP and an overkill below zero, so 1.5 shows as full and -0.2 as empty.
  m_Sprite->Fill = Clamp01(value);
}

float HpBar::GetValue() const {
  return m_Sprite->Fill;
}

void HpBar::SetAlpha(float value) {
  m_Sprite->Alpha(value);
  m_Track->Alpha(value);
  if (ShadowObj) ShadowObj->Tint = {1, 1, 1, value};
}

void HpBar::SetSide(ObjectTeam team) {
  // Keeps the present alpha, so choosing a side does not reveal a faded bar.
  m_Sprite->Tint = (team == ObjectTeam::Player ? kPlayerColour : kEnemyColour).WithAlpha(m_Sprite->Alpha());
}

// Late, so that the bar does not trail the camera's tween by a frame.
void HpBar::OnLateStep() {
  if (!Target) return;
  Follow();
  if (MyBuild && RespawnCount && HeroIcon) ShowRespawn();
}

void HpBar::Follow() {
  const Ref<engine::Camera>& world = CameraMgr::Inst().WorldCamera;
  const Ref<engine::Camera> ui = CNGUIManager::GetInstance().GetUICamera(0);
  // The two cameras share only viewport coordinates: a marker in the middle of the world view
  // lands in the middle of the interface view. Depth is dropped.
  if (world && ui) Owner().Position(Vec3::From(ui->ViewportToWorld(world->WorldToViewport(Target->Position())).XY()));
}

void HpBar::ShowRespawn() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const bool visible = !player.RespwanText.empty();
  HeroIcon->Owner().Active(visible);
  RespawnCount->Owner().Active(visible);
  RespawnCount->Text(player.RespwanText);
  if (HeroIcon->SpriteName() != player.RespwanIcon) HeroIcon->SpriteName(player.RespwanIcon);
}
