// The health gauge over a unit. It lives in the user interface and follows the unit's marker on the field.
// The bar of the player's camp also counts down to the next hero's return.
#pragma once

#include "engine/scene/Component.h"

enum class ObjectTeam;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class HpBar : public engine::Component {
 public:
  void SetValue(float value);
  float GetValue() const;
  // Fades the unit's shadow along with the bar.
  void SetAlpha(float value);
  void SetSide(ObjectTeam team);

  Ref<engine::Object> Target;
  Ref<engine::Sprite> ShadowObj;
  bool MyBuild = false;  // the player's camp

 private:
  void OnCreate() override;
  void OnLateStep() override;
  void Follow();
  void ShowRespawn();

  Ref<engine::Sprite> m_Sprite;
  Ref<engine::Sprite> m_Track;
  Ref<engine::Label> RespawnCount;
  Ref<engine::Sprite> HeroIcon;
};
