#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct DBMagic;

// The HUD's button for one magic: casts it, and counts its cool-down.
class UISkill : public engine::Component {
 public:
  // `effect` is a hidden pattern, of which each cast shows a copy. It may be empty.
  void Bind(const DBMagic& magic, Ref<engine::Object> effect);
  void SettingMainUiSkillBtn(bool isActive, Vec3 position);
  void OnClickSprite();
  // Every frame, also while the button is hidden.
  void Update();

 private:
  double& SecondsLeft() const;
  void ShowCooling(bool cooling);
  void OnSkill();
  void PlayEffect();
  void LetRivalAnswer() const;

  int m_SkillNum = 0;
  double m_SkillCoolTime = 0;
  // Its fill is the share of the cool-down that is left.
  Ref<engine::Sprite> m_SkillCoolTimeSprite;
  Ref<engine::Label> m_CoolTimeLabel;
  Ref<engine::Object> m_Shine;
  Ref<engine::Object> m_effect;
  Ref<engine::Object> m_Effect_Temp;
  int m_NowStage = 0;  // of the last cast
};
