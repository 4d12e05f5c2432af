#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"

namespace engine {

// A behaviour of a scene object, which overrides the steps that it needs. An exception in a step becomes a fault.
//
// Cloning an object copies its components with their copy constructors, so a component finds the objects that it
// works with in OnCreate: a Ref set before then would still point into the original.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& other) : Tracked(), m_Enabled(other.m_Enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& Owner() const { return *m_Owner; }

  bool Enabled() const { return m_Enabled; }
  void Enabled(bool enabled);
  // Enabled, on an object that is active in the tree.
  bool IsRunning() const { return m_Running; }

  // Runs the task's first step at once; it ends when the object is deactivated or destroyed. An object that is not
  // active in the tree starts nothing.
  TaskHandle StartTask(Task task);
  void StopTasks();

 protected:
  // Once, on entering the scene, active or not; the whole tree that enters is in place by then.
  virtual void OnCreate() {}
  // Whenever it begins to run.
  virtual void OnEnable() {}
  // Once, before its first step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application went to the background, or came back.
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Object;
  friend class Scheduler;

  enum Phase : unsigned { kStart = 1, kStep = 2, kAnimate = 4, kLateStep = 8 };

  // Every frame while it runs, in this order; tasks and tweens come before OnAnimate. A step that is not overridden
  // takes itself off the schedule, so that thousands of idle widgets cost nothing.
  virtual void OnStep() { m_Phases &= ~kStep; }
  virtual void OnAnimate() { m_Phases &= ~kAnimate; }
  virtual void OnLateStep() { m_Phases &= ~kLateStep; }

  void Call(void (Component::*step)());
  void Create();
  void UpdateRunning();
  void Destroy();

  Object* m_Owner = nullptr;
  Object::Copier m_Copy = nullptr;
  std::vector<TaskHandle> m_Tasks;
  unsigned m_Phases = kStart | kStep | kAnimate | kLateStep;
  unsigned m_Scheduled = 0;
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Running = false;
};

}  // namespace engine
