#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Who holds the objects that have no parent. Only Object and World use this.
struct Ownership {
  static Ownership& Get();

  std::vector<Object*> sceneRoots;
  std::vector<Object*> outsideRoots;
  // To be destroyed when this frame's steps are over.
  std::vector<Ref<Object>> doomed;
  // Destroyed, but kept in memory to the end of the frame, since their own code may still be running.
  std::vector<std::unique_ptr<Object>> remains;
  int objectCount = 0;
};

}  // namespace engine
