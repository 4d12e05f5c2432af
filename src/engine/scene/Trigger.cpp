#include "engine/scene/Trigger.h"

#include <algorithm>

namespace engine {
namespace {

// Never freed, since triggers may outlive other statics.
std::vector<Trigger*>& Running() {
  static auto* const triggers = new std::vector<Trigger*>;
  return *triggers;
}

}  // namespace

void Trigger::OnEnable() {
  Running().push_back(this);
}

void Trigger::OnDisable() {
  std::erase(Running(), this);
  m_Touching.clear();
}

void Trigger::OnLateStep() {
  if (!OnEnter) return;
  const std::vector<Ref<Trigger>> before = std::exchange(m_Touching, {});
  for (Trigger* other : Running()) {
    if (other != this && other->WorldBox().Overlaps(WorldBox())) m_Touching.emplace_back(other);
  }
  // The handler may add and destroy triggers, this one included.
  for (const Ref<Trigger>& other : std::vector(m_Touching)) {
    if (IsRunning() && other && std::ranges::find(before, other) == before.end()) OnEnter(other->Owner());
  }
}

}  // namespace engine
