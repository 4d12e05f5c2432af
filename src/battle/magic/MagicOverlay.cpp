/*
 * Shows, moves and hides the effects on the glass. Initialize looks up the scene objects once and
 * has to run before the methods that play them. Bikes, flames and the big bomb hide themselves
 * through tweens, whereas crack, wind and ice stay until the matching call hides them. Clear
 * brings everything back to its start when those tweens are cut short.
 */
#include "battle/magic/MagicOverlay.h"

#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "player/PlayerMgr.h"
#include "stage/Effects.h"

namespace {

using engine::Object;
using engine::Tween;

constexpr Vec3 kBikesStart{890, 250, 0};
constexpr float kBikesEndX = -916;
constexpr Vec3 kBombStart{-437, 465, 0};
constexpr Vec3 kBombEnd{28, -780, 0};
constexpr float kFlameInterval = 0.125f;

// The objects are used again and again, so their skeletons must restart or they would go on from
// where they last stopped.
void Replay(Object& effect) {
  effect.Active(true);
  for (const auto& skeleton : effect.GetAllBelow<engine::Skeleton>()) skeleton->Restart();
}

void BreakGlass(Object& crack, float speed) {
  SoundMgr::Inst().PlayOneShot(SoundType::skill_broken_hit);
  Replay(crack);
  crack.Require<engine::Skeleton>()->Speed = speed;
}

}  // namespace

bool MagicOverlay::Initialize() {
  m_Root = engine::World::Find("MagicAfterEffect");
  m_MonsterSick = m_Root->Find("MonsterSick");
  m_Broken_Hit = m_Root->Find("Broken_Hit");
  m_Bike_After_Effect = m_Root->Find("BikeEffect");
  m_Tornado_After_Effect = m_Root->Find("TornadoEffect");
  // The order of the children in the scene is the order in which RaiseFlames lights them.
  const auto flames = m_Root->Find("FireSkill")->ChildView();
  m_Fire_After_Effect.assign(flames.begin(), flames.end());
  m_Bomb_After_Effect = m_Root->Find("BombSkill/Bomb");
  m_Bomb_After_Explosion = m_Root->Find("BombSkill/Explosion");
  IsInitialize = true;
  return true;
}

void MagicOverlay::Clear() {
  // Clear may be called before Initialize has found the scene's objects.
  if (!m_Root) return;
  for (Object* child : m_Root->Children()) {
    // These children are removed for good, while the others are fixed parts of the scene and are
    // merely hidden. Their tweens go first, so that none is left to move a destroyed object.
    if (child->Name != "monsterfly") continue;
    Tween::CancelOn(child);
    child->Destroy();
  }
  ShowIce(false);
  // A ride or a fall that was cancelled has left its object somewhere along the way.
  m_Bike_After_Effect->LocalPosition(kBikesStart);
  m_Bomb_After_Effect->LocalPosition(kBombStart);
  for (const auto& effect : {m_MonsterSick, m_Broken_Hit, m_Bike_After_Effect, m_Tornado_After_Effect,
                             m_Bomb_After_Effect, m_Bomb_After_Explosion}) {
    HideEffect(effect);
  }
  for (const auto& flame : m_Fire_After_Effect) HideEffect(flame);
}

void MagicOverlay::RideAcross() {
  Replay(*m_Bike_After_Effect);
  Tween::MoveLocalX(m_Bike_After_Effect, kBikesEndX, 0.8f).RealTime().Then([bikes = m_Bike_After_Effect] {
    // Back at the start, the bikes are ready for the next ride.
    bikes->LocalPosition(kBikesStart);
    HideEffect(bikes);
  });
}

void MagicOverlay::HideBikes() {
  HideEffect(m_Bike_After_Effect);
}

void MagicOverlay::ShowCrack() {
  BreakGlass(*m_Broken_Hit, 2);
}

void MagicOverlay::HideCrack() {
  HideEffect(m_Broken_Hit);
}

void MagicOverlay::RaiseFlames() {
  for (int i = 0; const auto& flame : m_Fire_After_Effect) {
    // Flame 0 starts at once and flame 3 after 0.375 seconds. Each is hidden one second after its
    // own start.
    Tween::Delay(flame, kFlameInterval * static_cast<float>(i++), [flame] {
      SoundMgr::Inst().PlayOneShot(SoundType::skill_fire);
      Replay(*flame);
      HideAfter(flame, 1);
    });
  }
}

void MagicOverlay::ShowWind(bool shown) {
  m_Tornado_After_Effect->Active(shown);
}

void MagicOverlay::ShowIce(bool shown) {
  const Ref<Object> ice = PlayerMgr::Inst().MagicIceEffect;
  // The HUD may have no ice, in which case there is nothing to replay.
  if (ice && shown) return Replay(*ice);
  HideEffect(ice);
}

void MagicOverlay::DropBigBomb() {
  m_Bomb_After_Effect->Active(true);
  // The last drop left the bomb at the end of its fall, so it has to go back up first.
  m_Bomb_After_Effect->LocalPosition(kBombStart);
  Tween::MoveLocal(m_Bomb_After_Effect, kBombEnd, 0.4f).Then([this] {
    SoundMgr::Inst().PlayOneShot(SoundType::skill_car_end);
    Replay(*m_Bomb_After_Explosion);
    HideEffect(m_Bomb_After_Effect);
    HideAfter(m_Bomb_After_Explosion, 0.8f);
  });
}

Vec3 MagicOverlay::MonsterSickPosition() const {
  return m_MonsterSick ? m_MonsterSick->LocalPosition() : Vec3{};
}

void MagicOverlay::ShowMonsterSick() {
  // A mark that is already showing is not started again. Dividing by the time scale evens out a
  // faster game: at a scale of 2 the speed is 0.6.
  if (m_MonsterSick && !m_MonsterSick->Active()) BreakGlass(*m_MonsterSick, 1.2f / PlayerMgr::Inst().NowTimeScale);
}

void MagicOverlay::HideMonsterSick() {
  HideEffect(m_MonsterSick);
}
