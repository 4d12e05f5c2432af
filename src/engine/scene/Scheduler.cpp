/*
 * Keeps one list of components per phase and walks the matching list whenever that phase is
 * called. Add puts a component in; Run drops it on the next walk after it has stopped running or
 * lost the phase. Both keep m_Scheduled in line with the lists, so that a component is not entered
 * twice.
 */
#include "engine/scene/Scheduler.h"

#include <array>
#include <bit>

#include "base/Faults.h"

namespace engine {
namespace {

// One list for each bit of Component::Phase.
std::array<std::vector<Ref<Component>>, 4> schedules;

}  // namespace

void Scheduler::Add(Component& component) {
  // Leaves out the lists that already hold the component: phases 0b0110 with 0b0010 scheduled give
  // 0b0100.
  const unsigned wanted = component.m_Phases & ~component.m_Scheduled;
  for (size_t bit = 0; bit < schedules.size(); ++bit) {
    if (wanted & 1u << bit) schedules[bit].emplace_back(component);
  }
  component.m_Scheduled |= wanted;
}

void Scheduler::Start() {
  Run(Component::kStart, &Component::OnStart);
}

void Scheduler::Step() {
  Run(Component::kStep, &Component::OnStep);
}

void Scheduler::Animate() {
  Run(Component::kAnimate, &Component::OnAnimate);
}

void Scheduler::LateStep() {
  Run(Component::kLateStep, &Component::OnLateStep);
}

void Scheduler::Pause(Object& root, bool paused) {
  for (const Ref<Component>& component : root.GetAllBelow<Component>()) {
    if (component && component->IsRunning()) Faults::Guard("pause", [&] { component->OnPause(paused); });
  }
}

void Scheduler::Run(Component::Phase phase, void (Component::*step)()) {
  auto& schedule = schedules[std::countr_zero<unsigned>(phase)];
  // Steps add to the list, so no iterator would last.
  for (size_t i = 0; i < schedule.size(); ++i) {
    Component* component = schedule[i].Get();
    if (!component) continue;
    if (!component->m_Running || !(component->m_Phases & phase)) {
      component->m_Scheduled &= ~phase;
      // Emptied, not erased, so that the indices of this walk stay valid; a component added again
      // meanwhile gets a new slot at the end.
      schedule[i] = nullptr;
    } else if (phase == Component::kStart) {
      // Cleared before the call, which also opens the other phases to this component; the next
      // start pass then drops its entry.
      component->m_Phases &= ~phase;
      component->Call(step);
    } else if (!(component->m_Phases & Component::kStart)) {
      // A component still waiting for its start is passed over here but keeps its slot.
      component->Call(step);
    }
  }
  std::erase_if(schedule, [](const Ref<Component>& component) { return !component; });
}

}  // namespace engine
