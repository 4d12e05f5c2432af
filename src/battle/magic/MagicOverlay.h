// The part of the magics that plays on the glass, in front of the field: the scene's "MagicAfterEffect".
// All casts share its objects.
#pragma once

#include <vector>

#include "core/SingleTon.h"
#include "engine/scene/Object.h"

class MagicOverlay : public MgrBase<MagicOverlay> {
 public:
  bool Initialize() override;
  // Hides everything, for when the tweens that would have done so are cancelled.
  void Clear();

  void RideAcross();
  void HideBikes();
  void ShowCrack();
  void HideCrack();
  void RaiseFlames();
  void ShowWind(bool shown);
  // The ice belongs to the HUD.
  void ShowIce(bool shown);
  void DropBigBomb();

  // Where a defeated boss hits the glass, and the mark that it leaves.
  Vec3 MonsterSickPosition() const;
  void ShowMonsterSick();
  void HideMonsterSick();

 private:
  Ref<engine::Object> m_Root;
  Ref<engine::Object> m_MonsterSick;
  Ref<engine::Object> m_Broken_Hit;
  Ref<engine::Object> m_Bike_After_Effect;
  Ref<engine::Object> m_Tornado_After_Effect;
  std::vector<Ref<engine::Object>> m_Fire_After_Effect;
  Ref<engine::Object> m_Bomb_After_Effect;
  Ref<engine::Object> m_Bomb_After_Explosion;
};
