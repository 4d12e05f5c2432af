/*
 * Makes pooled labels rise and fade. Each Go fills in or restarts its content and then calls
 * Float, which starts a fade and a move side by side. OnStep hides the label once the fade is
 * over, so a label that is shown must get its Float before its next step. Critical is separate: it
 * fades in, and hides when its rise ends.
 */
#include "stage/FloatingLabel.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "stage/Effects.h"
#include "stage/GoldPlusAlphaComponent.h"
#include "stage/LabelAlphaComponent.h"

namespace {

constexpr float kLabelRise = 30;
constexpr float kGoldSeconds = 0.8f;
constexpr float kSlowSeconds = 2;

// A sprite that fades in while it rises over its parent, each time it is shown.
class Critical : public engine::Component {
  void OnEnable() override {
    const auto sprite = Owner().Require<engine::Sprite>();
    sprite->Tint = {1, 1, 1, 0};
    // Full opacity comes after 0.4 of the 0.5 seconds, just before the sprite hides.
    engine::Tween::Alpha(sprite, 1, 0.4f);
    engine::Tween::MoveLocalY(Owner(), 0.5f, 0.5f).Then([this] { Owner().Active(false); });
  }
};

const engine::LayoutComponent<GoldPlusAlphaComponent> kGoldPlusInLayouts("GoldPlusAlphaComponent");
const engine::LayoutComponent<LabelAlphaComponent> kLabelInLayouts("LabelAlphaComponent");
const engine::LayoutComponent<DamageAlpha> kDamageInLayouts("DamageAlpha");
const engine::LayoutComponent<Critical> kCriticalInLayouts("Critical");

}  // namespace

void FloatingLabel::OnCreate() {
  m_Panel = Owner().Require<engine::Panel>();
}

// A fade that a change of mode has cancelled would leave it on the screen for good.
void FloatingLabel::OnStep() {
  if (m_Panel->Alpha == 0 || !m_Fade.IsRunning()) Owner().Active(false);
}

void FloatingLabel::OnDisable() {
  // Stops the move as well, so that it cannot push the label about on its next use.
  engine::Tween::CancelOn(Owner());
}

void FloatingLabel::Float(float seconds, float rise) {
  if (CreatePos) Owner().Position(CreatePos->Position());
  // Tweens run on scaled time: at a NowTimeScale of 2, 0.8 seconds become a tween of 1.6, which
  // passes in 0.8 real seconds.
  const float duration = seconds * PlayerMgr::Inst().NowTimeScale;
  m_Panel->Alpha = 1;
  m_Fade = engine::Tween::Alpha(m_Panel, 0, duration);
  // The height is read after the jump to CreatePos, so the rise counts from there.
  engine::Tween::MoveLocalY(Owner(), Owner().LocalPosition().y + rise, duration);
}

void GoldPlusAlphaComponent::Go(GoodsType type) {
  const bool isJewel = type == GoodsType::Dia;
  Owner().GetBelow<engine::Label>()->Text((isJewel ? "     [C94BECFF]" : "[FFC45AFF]") + GoldValue);
  Float(isJewel ? 2 * kGoldSeconds : kGoldSeconds, kLabelRise);
}

void DamageAlpha::Go() {
  Owner().GetBelow<engine::Label>()->Text(GoldValue);
  Float(kSlowSeconds, kLabelRise);
}

void LabelAlphaComponent::Go() {
  Owner().SetLayerOfTree(Owner().Layer);
  RestartEffect(Owner());
  Float(kSlowSeconds, 1);
}
