/*
 * Turns a buff or debuff kind into visible effects by looking it up in the table of looks. For
 * each matching row, Show obtains an effect, places it on its anchor, binds it to the unit and
 * schedules its return to MissilePool.
 */
#include "battle/BuffEffects.h"

#include <algorithm>

#include "battle/BuffLooks.h"
#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "stage/EffectDelete.h"
#include "stage/Effects.h"
#include "stage/MissilePool.h"

namespace {

using namespace buff_looks;

constexpr float BarriaScale = 1.2f;
constexpr float kBodyPerShadow = 1.5f;
constexpr float kShatterSeconds = 0.5f;

engine::Object& AnchorObject(Anchor anchor, FSMObject& unit, FSMObject& caster) {
  switch (anchor) {
    case Anchor::CasterFeet:
      return caster.Owner();
    case Anchor::HitMarker:
      return unit.HitMarker();
    case Anchor::HpMarker:
      return unit.HpMarker();
    // Feet and Overhead both hang on the unit itself; Place then lifts the overhead ones to the HP
    // marker.
    default:
      return unit.Owner();
  }
}

void Place(engine::Object& effect, const Look& look, FSMObject& unit, FSMObject& caster) {
  // A badge keeps its size in the world, whatever the size of its unit.
  if (look.At == Anchor::Overhead) effect.LocalScale(1);
  effect.Parent(&AnchorObject(look.At, unit, caster));
  // Returning here skips the offset and scale steps, so a badge's Size::Unit has no further
  // effect.
  if (look.At == Anchor::Overhead) return effect.Position(unit.HpMarker().Position());

  // Set after parenting, so the offset counts from the anchor. Size::Own matches none of the scale
  // cases and leaves the effect as it is; Size::Body with a shadow size of 0.8 gives 1.2.
  effect.LocalPosition(look.Offset);
  if (look.Scale == Size::Unit) effect.LocalScale(1);
  if (look.Scale == Size::Barrier) effect.LocalScale(BarriaScale);
  if (look.Scale == Size::Body) effect.LocalScale(unit.DB().ShadowSize * kBodyPerShadow);
  if (look.Flags & Turns) effect.LocalRotation(unit.Owner().LocalRotation());
}

void DelayedCallEfx(engine::Object& effect, float seconds, bool shatters) {
  // An effect that already has a tween keeps its schedule, so it does not get a second return.
  if (engine::Tween::IsRunningOn(effect)) return;
  const auto giveBackAfter = [&effect](float delay) {
    engine::Tween::Delay(effect, delay, [&effect] { MissilePool::Inst().GiveBack(effect); }).RealTime();
  };
  if (!shatters) return giveBackAfter(seconds);

  // For 3 seconds, "bomb" starts at 2.5 and the effect goes back at 3. The helper is copied into
  // the callback because it must outlive this call.
  engine::Tween::Delay(effect, seconds - kShatterSeconds, [&effect, giveBackAfter] {
    if (const auto skeleton = effect.GetBelow<engine::Skeleton>()) skeleton->Animation("bomb");
    giveBackAfter(kShatterSeconds);
  }).RealTime();
}

void Show(const Look& look, FSMObject& unit, FSMObject& caster, float seconds) {
  // The effect already carried keeps its own timer; a repeat does not prolong it.
  if ((look.Flags & Single) && MissilePool::Carries(unit.Owner(), look.Key)) return;
  const Ref<engine::Object> effect = ShowEffect(look.Key, {}, look.Animation);
  if (!effect) return;
  Place(*effect, look, unit, caster);
  EffectDelete::Bind(*effect, unit, (look.Flags & Aura) != 0);
  DelayedCallEfx(*effect, seconds, (look.Flags & Shatters) != 0);
}

}  // namespace

bool HasBuffEffect(ActiveSkillEffectType kind) {
  return std::ranges::count(kRows, WithoutElement(kind), &Row::Kind) > 0;
}

void ShowBuffEffect(ActiveSkillEffectType kind, FSMObject& unit, FSMObject& caster, float seconds) {
  // The loop does not stop at the first match, because a kind may have several rows: Heal shows
  // three effects.
  for (const Row& row : kRows) {
    if (row.Kind == WithoutElement(kind)) Show(row.Effect, unit, caster, seconds);
  }
}
