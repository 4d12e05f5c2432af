/*
 * Checks that Ref and Action notice when the Tracked object they point at is gone: using the Ref
 * throws, while calling the Action does nothing.
 */
#include "base/Action.h"

#include <gtest/gtest.h>

namespace {

struct Door : Tracked {
  void Open() { ++opened; }
  void Close() { --opened; }

  int opened = 0;
};

TEST(Ref, TestsFalseAndThrowsOnceItsObjectIsGone) {
  auto door = std::make_unique<Door>();
  const Ref<Door> handle = door.get();
  handle->Open();
  door.reset();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Open(), std::logic_error);
}

TEST(Action, ComparesByObjectAndMethodAndOutlivesItsObject) {
  auto door = std::make_unique<Door>();
  Door other;
  const Action open(door.get(), &Door::Open);
  EXPECT_TRUE(open == Action(door.get(), &Door::Open));
  EXPECT_FALSE(open == Action(door.get(), &Door::Close));
  EXPECT_FALSE(open == Action(&other, &Door::Open));

  open();
  EXPECT_EQ(door->opened, 1);
  door.reset();
  // The object is destroyed, so this call must pass without effect or exception.
  open();
}

}  // namespace
