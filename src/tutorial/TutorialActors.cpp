/*
 * Creates the figures of the opening scene, animates them and clears them away. CreateObject
 * stores each skeleton in m_dictAnim and returns its key; the role names hold such keys, and
 * handlers look the actor up again at every event, so one that is gone is simply skipped.
 * Completion handlers pick the next attack, while event handlers turn "hit" and "throw" into
 * sparks, sounds and flying weapons. ClearObj empties the map, and StartStage hands over from the
 * tutorial window to the first stage.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "battle/FSMObject.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/Effects.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using engine::Object;
using engine::Skeleton;
using engine::Tween;

constexpr Vec3 kOverActor{0, 0.5f, 0};
constexpr float kThrowSeconds = 0.5f;
constexpr float kSecondBlowSeconds = 0.1f;

// Out of 10000, as every chain draws.
int Draw() {
  return Constant::staticRandom.Next(0, 10000);
}

void Sound(SoundType sound) {
  SoundMgr::Inst().PlayOneShot(sound);
}

// Effects go to the world, and the field lies at its origin.
Vec3 PlaceOf(const Ref<Skeleton>& actor) {
  return actor->Owner().Position();
}

// The two leads attack alike: a quarter of their blows are their special.
std::string_view NextLeadAttack() {
  // One draw is tested against rising bounds: 2499 is still the special, 2500 gives "attack", 5000
  // "attack_2" and 7500 "attack_3". The order of the tests matters.
  const int r = Draw();
  if (r < 2500) return "attack_special";
  if (r < 5000) return "attack";
  return r < 7500 ? "attack_2" : "attack_3";
}

}  // namespace

// Throws when the id is no hero or the hero has no model. Actors that share a model need different
// counts: a repeated key replaces the map entry, and the earlier figure is then out of reach of
// Actor, SortLayer and ClearObj.
std::string CGUI_TutorialWin::CreateObject(int id, Vec3 startPos, int count) {
  const DBHero* hero = DBMgr::Inst().Get<DBHero>(id);
  if (!hero) throw std::runtime_error(fmt::format("the tutorial's actor {} is no hero", id));
  const Ref<Object> model = FSMObject::MakeModel(*hero, StageMgr::Inst().World);
  if (!model) throw std::runtime_error(fmt::format("the tutorial's actor {} has no model", id));

  model->Add<FSMObject>();
  model->LocalPosition(startPos);
  // Scales the model's own size, read from x alone: an x of 0.5 and an ObjectSize of 1.2 give 0.6.
  model->LocalScale(model->LocalScale().x * hero->ObjectSize);
  FSMObject::MakeShadow(*hero, *model);

  std::string key = hero->ModelName + ToText(count);
  m_dictAnim[key] = model->GetBelow<Skeleton>();
  return key;
}

Ref<Skeleton> CGUI_TutorialWin::Actor(const std::string& key) const {
  // Uses find, because the map's index operator would add an empty entry for an unknown key.
  const auto found = m_dictAnim.find(key);
  return found == m_dictAnim.end() ? nullptr : found->second;
}

void CGUI_TutorialWin::SortLayer() {
  std::vector<Ref<Skeleton>> actors;
  for (const auto& [key, actor] : m_dictAnim) {
    if (actor) actors.push_back(actor);
  }
  // Sorts from the highest y down, so heights of 2, 0 and -1 get the orders 1, 2 and 3, and the
  // lowest actor is drawn last. The stable sort leaves actors at equal height in key order, so
  // they do not swap places between calls.
  std::ranges::stable_sort(actors, std::greater{},
                           [](const Ref<Skeleton>& actor) { return actor->Owner().LocalPosition().y; });
  for (size_t i = 0; i < actors.size(); ++i) actors[i]->SortingOrder(static_cast<int>(i) + 1);
}

void CGUI_TutorialWin::SetAnimation(Ref<Skeleton> anim, const std::string& ani, bool isLoop) {
  if (!anim) return;
  anim->Restart(ani, isLoop);
  // The inverse of the game's speed, 0.5 at a NowTimeScale of 2, keeps a figure on the game clock
  // at its normal pace. It is worked out once, so a later change of speed needs another call.
  anim->Speed = 1 / PlayerMgr::Inst().NowTimeScale;
}

// Call it after SetAnimation, whose restart would undo the mirroring.
void CGUI_TutorialWin::SetAnimationDirection(Ref<Skeleton> anim, bool isFlipX) {
  if (anim) anim->FlipX = isFlipX;
}

void CGUI_TutorialWin::SetAnimationTimeScale(Ref<Skeleton> anim, float timescale) {
  if (!anim) return;
  anim->Speed = timescale / PlayerMgr::Inst().NowTimeScale;
  anim->RealTime = true;
}

void CGUI_TutorialWin::SetAllAnimationTimeScale(float timescale) {
  for (const auto& [key, actor] : m_dictAnim) SetAnimationTimeScale(actor, timescale);
}

void CGUI_TutorialWin::SetAnimationFadeOut(Ref<Skeleton> anim, float time) {
  if (!anim) return;
  // The time is a number of fixed steps, not seconds: with a step of 0.02 seconds, 50 would fade
  // for one second. At the end the actor is only hidden; it stays in m_dictAnim with a tint alpha
  // of 0, so showing it again takes both the alpha and Active.
  Tween::Value(anim->Owner(), 1, 0, time * engine::Time::kFixedStep, [anim](float alpha) {
    anim->Tint.a = alpha;
    if (alpha <= 0) anim->Owner().Active(false);
  }).RealTime();
}

std::string CGUI_TutorialWin::GetRndEffectName() {
  // Only 0 and 1 give red sparks; the other draws fall to the white one, which is therefore the
  // most common.
  switch (Constant::staticRandom.Next(0, 5)) {
    case 0:
      return "hit-red-1";
    case 1:
      return "hit-red-2";
    default:
      return "hit-white-2";
  }
}

void CGUI_TutorialWin::ChangeAnimationVedan(const std::string&) {
  // Animation is used rather than SetAnimation, because a restart would drop the completion
  // handler that keeps this chain of attacks going.
  if (const auto actor = Actor(m_Name_Vedan)) actor->Animation(NextLeadAttack());
}

void CGUI_TutorialWin::ChangeAnimationJorek(const std::string&) {
  if (const auto actor = Actor(m_Name_Jorek)) actor->Animation(NextLeadAttack());
}

void CGUI_TutorialWin::ChangeAnimationThugLeader(const std::string&) {
  const auto actor = Actor(m_Name_ThugLeader);
  if (!actor) return;
  const int r = Draw();
  // The leader has no special: draws below 5000 give "attack", and the rest is split evenly
  // between the other two.
  actor->Animation(r < 5000 ? "attack" : r < 7500 ? "attack_2" : "attack_3");
}

// The thug answers half of his blows with his special, and never two specials running.
void CGUI_TutorialWin::ChangeAnimationThug(const std::string& finished) {
  const auto actor = Actor(m_Name_Thug1);
  if (!actor) return;
  if (finished == "attack") {
    // On a draw of 5000 or more nothing is set and "attack" stays the current animation. The
    // special always leads back to "attack", which is what keeps two specials apart.
    if (Draw() < 5000) actor->Animation("attack_special");
  } else if (finished == "attack_special") {
    actor->Animation("attack");
  }
}

void CGUI_TutorialWin::MachEvent(Ref<Skeleton> anim, const std::string& event) {
  // Takes the skeleton itself instead of a role, so one handler fits several actors. The sound is
  // for hits of the special alone.
  if (anim && event == "hit" && anim->Animation() == "attack_special") Sound(SoundType::mach);
}

namespace {

// A blow lands on the actor: a spark over him and its sound.
bool StrikeAt(const Ref<Skeleton>& actor, const std::string& event) {
  // The result tells the caller whether a blow landed; EffectFriend uses it to skip the reeling on
  // other events.
  if (event != "hit" || !actor) return false;
  ShowEffect(CGUI_TutorialWin::GetRndEffectName(), PlaceOf(actor) + kOverActor);
  Sound(SoundType::hit_basic);
  return true;
}

}  // namespace

// In this and the other Effect methods, the role in the name is the one who is struck, and the
// spark appears over him.
void CGUI_TutorialWin::EffectVedan(const std::string& event) {
  StrikeAt(Actor(m_Name_Vedan), event);
}

void CGUI_TutorialWin::EffectThug1(const std::string& event) {
  StrikeAt(Actor(m_Name_Thug1), event);
}

void CGUI_TutorialWin::EffectThug2(const std::string& event) {
  StrikeAt(Actor(m_Name_Thug2), event);
}

// The friend is the one being beaten: he reels at every blow, and each one is followed by a thud.
void CGUI_TutorialWin::EffectFriend(const std::string& event) {
  const auto actor = Actor(m_Name_Friend);
  if (!StrikeAt(actor, event)) return;
  // The delay belongs to MemWin, so cancelling the window's tweens silences a pending thud as
  // well.
  Tween::Delay(MemWin, kSecondBlowSeconds, [] { Sound(SoundType::tutorial_hit_1); });
  SetAnimation(actor, Draw() < 5000 ? "hit_1" : "hit_2", false);
  SetAnimationDirection(actor, false);
}

void CGUI_TutorialWin::EffectBrawler(const std::string& event) {
  StrikeAt(Actor(m_Name_Brawler), event);
}

void CGUI_TutorialWin::EffectThugB1(const std::string& event) {
  StrikeAt(Actor(m_Name_ThugB1), event);
}

void CGUI_TutorialWin::EffectThugB2(const std::string& event) {
  StrikeAt(Actor(m_Name_ThugB2), event);
}

void CGUI_TutorialWin::EffectJorek(const std::string& event) {
  StrikeAt(Actor(m_Name_Jorek), event);
}

namespace {

// A thrown weapon flies to where the target stood when it left the hand, and sparks there.
void Throw(const Ref<Skeleton>& thrower, const Ref<Skeleton>& target, const std::string& event) {
  if (event != "throw" || !thrower || !target) return;
  const Ref<Object> weapon = ShowEffect("ray_B_attack", PlaceOf(thrower) + kOverActor);
  if (!weapon) return;
  // Copied before the flight, so a target that walks on or is destroyed does not affect it. With
  // the thrower at (0, 0) and the target at (3, 0), the weapon flies from (0, 0.5) to (3, 0) and
  // the spark shows at (3, 0.5).
  const Vec3 goal = PlaceOf(target);
  Tween::Move(weapon, goal, kThrowSeconds).Then([weapon, goal] {
    ShowEffect(CGUI_TutorialWin::GetRndEffectName(), goal + kOverActor);
    Sound(SoundType::hit_basic);
    // The weapon may have been destroyed during the half second of flight, hence the check.
    if (weapon) weapon->Active(false);
  });
}

}  // namespace

void CGUI_TutorialWin::MissileThugB1ToVedan(const std::string& event) {
  Throw(Actor(m_Name_ThugB1), Actor(m_Name_Vedan), event);
}

void CGUI_TutorialWin::MissileThugB2ToJorek(const std::string& event) {
  Throw(Actor(m_Name_ThugB2), Actor(m_Name_Jorek), event);
}

void CGUI_TutorialWin::ClearObj() {
  for (const auto& [key, actor] : m_dictAnim) {
    if (actor) actor->Owner().Destroy();
  }
  // The role names keep their old keys, but Actor now finds nothing under them, so handlers that
  // still fire do nothing.
  m_dictAnim.clear();
}

void CGUI_TutorialWin::SettingTutorialDoorActive(bool active) {
  if (m_Tutorial_Door) m_Tutorial_Door->Active(active);
}

void CGUI_TutorialWin::StartStage() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->MemWin->Active(true);
  // Hides the window without calling Close, so nothing that Close does happens here.
  MemWin->Active(false);
  // The stage is chosen before StageStart sets it going.
  StageMgr::Inst().SetStage(1, false);
  StageMgr::Inst().StageStart();
}
