/*
 * Clones templates into one list per key and hands the clones out again and again. There is no
 * record of loans: GetObject goes by whether an object is active in the tree, so a user returns
 * one simply by hiding it. Users may also hang an object under another parent, from where
 * Setparent, GiveBack and Reclaim bring it home. Trimming destroys objects, and a Ref in a list
 * may have gone empty, so each is tested before use.
 */
#include "stage/MissilePool.h"

#include <algorithm>

#include "app/ResourcesMgr.h"
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "stage/EffectDelete.h"

namespace {

constexpr int kFirstStock = 5;
constexpr int kRecycleFrom = 20;
constexpr int kKeptBetweenStages = 10;
constexpr int kOrderOverUnits = 100;  // of projectiles, marks and whatever else has none of its own

constexpr int kStageMaps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103};
constexpr int kDungeonMapCount = 5;
constexpr std::pair<std::string_view, int> kStock[] = {
    {"BubbleText", 6}, {"FieldBox", 1},    {"FieldBoxTwo", 1}, {"hit-red-1", 5},
    {"hit-red-2", 5},  {"hit-white-2", 5}, {"hit-car-1", 2},   {"Stage_Fade", 1},
};

}  // namespace

bool MissilePool::Initialize() {
  Owner().AttachTo(engine::World::Find("World"));
  Owner().GetOrAdd<engine::Panel>().SortingOrder = kOrderOverUnits;
  for (const int map : kStageMaps) Add("Stage " + std::to_string(map), 1);
  for (int map = 1; map <= kDungeonMapCount; ++map) Add("DungeonMap " + std::to_string(map), 1);
  for (const auto& [key, amount] : kStock) Add(key, amount);
  return true;
}

bool MissilePool::Add(std::string_view key, int amount) {
  const auto [entry, isNew] = m_Pool.try_emplace(std::string(key));
  for (int i = 0; isNew && i < amount; ++i) Grow(key, entry->second);
  return isNew;
}

Ref<engine::Object> MissilePool::Grow(std::string_view key, Objects& objects) {
  const Ref<engine::Object> original = ResourcesMgr::Inst().GetObject(key);
  if (!original) return nullptr;
  // The copy must not run before its user has placed it.
  const bool wasActive = original->Active();
  original->Active(false);
  engine::Object& object = original->Clone(Owner());
  original->Active(wasActive);
  object.LocalPosition({});
  object.LocalScale(1);
  return objects.emplace_back(object);
}

Ref<engine::Object> MissilePool::GetObject(std::string_view key) {
  // Add registers the key even when it has no template, so the find below always succeeds. Such a
  // key keeps an empty list, and every request tries Grow again.
  if (!m_Pool.contains(key)) Add(key, kFirstStock);
  Objects& objects = m_Pool.find(key)->second;

  const bool recycling = Count(objects) >= kRecycleFrom;
  for (const auto& object : objects) {
    // Below 20 objects this looks for an idle one, from 20 on for one in use, which Reclaim takes
    // from its holder and hides, so that the caller gets an inactive object either way.
    if (!object || object->ActiveInTree() != recycling) continue;
    if (recycling) Reclaim(*object);
    return object;
  }
  return Grow(key, objects);
}

void MissilePool::Setparent(Ref<engine::Object> object) {
  if (!object) return;
  engine::Tween::CancelOn(object);
  object->Parent(Owner());
  // Scale and rotation are relative to the parent, so they are set after it has changed.
  object->LocalScale(1);
  object->LocalRotation({});
}

void MissilePool::GiveBack(Ref<engine::Object> object) {
  Setparent(object);
  if (object) object->Active(false);
}

// Tweens on an object that never left the pool run on: that is how a map's train keeps going.
void MissilePool::Reclaim(engine::Object& object) {
  if (object.Parent() != &Owner()) {
    Setparent(object);
    if (const auto lifetime = object.Get<EffectDelete>()) lifetime->Reset();
  }
  object.Active(false);
}

void MissilePool::SetAllObjParent() {
  for (const auto& [key, objects] : m_Pool) {
    for (const auto& object : objects) {
      if (object) Reclaim(*object);
    }
  }
  DleleteEffect();
}

void MissilePool::DleleteEffect() {
  for (auto& [key, objects] : m_Pool) {
    // Trims from the back: of 14 objects the last four go. Use is not checked here;
    // SetAllObjParent has hidden them all before it calls this.
    for (; Count(objects) > kKeptBetweenStages; objects.pop_back()) {
      if (objects.back()) objects.back()->Destroy();
    }
  }
}

bool MissilePool::Carries(const engine::Object& holder, std::string_view key) {
  // Goes by the name of a clone, so a pooled object that is renamed is no longer found.
  return static_cast<bool>(holder.Child(std::string(key) + "(Clone)"));
}
