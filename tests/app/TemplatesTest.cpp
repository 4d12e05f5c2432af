#include <gtest/gtest.h>

#include "engine/assets/Layouts.h"
#include "support/SceneTest.h"

namespace {

using TemplatesSlow = SceneTest;

// The packer cannot know the game's components, nor a rig's animations. A wrong name is a fault when it is built.
TEST_F(TemplatesSlow, EveryTemplateBuilds) {
  for (const std::string& path : engine::Layouts::Paths()) EXPECT_TRUE(engine::Layouts::Template(path)) << path;
}

}  // namespace
