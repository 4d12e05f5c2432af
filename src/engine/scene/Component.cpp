/*
 * Turns changes of the owner's state into a component's steps. Object calls Create, UpdateRunning
 * and Destroy; the flags they exchange before each call keep a step from running twice, even if it
 * leads back here.
 */
#include "engine/scene/Component.h"

#include "base/Faults.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::Enabled(bool enabled) {
  m_Enabled = enabled;
  UpdateRunning();
}

TaskHandle Component::StartTask(Task task) {
  if (!m_Owner->ActiveInTree()) return {};
  const TaskHandle started = Tasks::Start(std::move(task));
  // Finished tasks are cleared out at each start, so the list does not grow without end.
  std::erase_if(m_Tasks, [](const TaskHandle& other) { return !other.IsRunning(); });
  m_Tasks.push_back(started);
  // The first step may itself have hidden or destroyed the object.
  if (!m_Owner->ActiveInTree()) StopTasks();
  return started;
}

void Component::StopTasks() {
  // The list is emptied first, so that a task being stopped cannot change it during the walk.
  for (const TaskHandle& task : std::exchange(m_Tasks, {})) task.Stop();
}

void Component::Call(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& error) {
    Faults::Report(Format("{0} on {1}: {2}", TypeName(typeid(*this)), m_Owner->Path(), error.what()));
  }
}

void Component::Create() {
  if (IsAlive() && !std::exchange(m_Created, true)) Call(&Component::OnCreate);
}

void Component::UpdateRunning() {
  if (!m_Created) return;
  // Only the object's state stops tasks; they outlive switching off the component alone.
  if (!m_Owner->ActiveInTree()) StopTasks();
  const bool running = m_Enabled && m_Owner->ActiveInTree();
  if (std::exchange(m_Running, running) == running) return;
  if (running) Scheduler::Add(*this);
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Destroy() {
  if (std::exchange(m_Created, false)) Call(&Component::OnDestroy);
}

}  // namespace engine
