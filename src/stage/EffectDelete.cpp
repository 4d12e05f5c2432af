/*
 * Ties a pooled effect to a unit: every step it takes a sorting order next to that of the unit's
 * skeleton, one below for an aura and one above for the rest, until it goes back to MissilePool.
 */
#include "stage/EffectDelete.h"

#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "stage/MissilePool.h"

void EffectDelete::Bind(engine::Object& effect, FSMObject& unit, bool aura) {
  EffectDelete& lifetime = effect.GetOrAdd<EffectDelete>();
  lifetime.parent = unit;
  lifetime.isAura = aura;
  // Reset switched the component off, and a reused effect still carries it.
  lifetime.Enabled(true);
  lifetime.FollowDrawingOrder();
}

void EffectDelete::Reset() {
  parent = nullptr;
  Enabled(false);
  MissilePool::Inst().GiveBack(Owner());
}

void EffectDelete::OnCreate() {
  m_Drawables = Owner().GetAllBelow<engine::Drawable>(engine::Search::All);
}

void EffectDelete::OnStep() {
  // Death ends only an aura; other effects stay until the unit itself is gone.
  if (!parent || (isAura && parent->IsDead())) return Reset();
  FollowDrawingOrder();
}

void EffectDelete::FollowDrawingOrder() {
  if (!parent->Ani) return;
  const int order = parent->Ani->SortingOrder() + (isAura ? -1 : 1);
  for (const auto& drawable : m_Drawables) drawable->SortingOrder(order);
}
