#pragma once

#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "engine/scene/World.h"

// The fixture of tests that run frames: each starts and ends with an empty world.
class SceneTest : public testing::Test {
 protected:
  // A power of two, so that sums of frames are exact.
  static constexpr float kFrame = 1 / 32.f;

  SceneTest() { engine::World::Reset(); }
  ~SceneTest() override { engine::World::Reset(); }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Frame(kFrame);
  }

  static void RunSeconds(float seconds) { RunFrames(CeilToInt(seconds / kFrame)); }
};
