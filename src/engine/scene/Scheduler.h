#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Calls the per-frame steps of the running components, in the order in which they began to run.
class Scheduler {
 public:
  static void Add(Component& component);

  static void Start();
  static void Step();
  static void Animate();
  static void LateStep();

  // Tells the running components of the whole tree.
  static void Pause(Object& root, bool paused);

 private:
  static void Run(Component::Phase phase, void (Component::*step)());
};

}  // namespace engine
