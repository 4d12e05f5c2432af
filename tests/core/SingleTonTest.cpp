/*
 * Checks that singletons keep their state between calls and start afresh after ResetAll.
 */
#include "core/SingleTon.h"

#include <gtest/gtest.h>

namespace {

struct Counter : CBaseSingleTon<Counter> {
  int count = 0;
};

struct Manager : MgrBase<Manager> {
  // Uses another singleton while ResetAll is running, which may create that one anew; the reset
  // has to clear it as well.
  ~Manager() override { ++Counter::GetInstance().count; }
  bool Initialize() override { return IsInitialize = true; }
};

TEST(SingleTon, KeepsItsStateUntilAllAreReset) {
  Manager::Inst().Initialize();
  Counter::GetInstance().count = 5;
  EXPECT_TRUE(Manager::Inst().IsInitialize);
  EXPECT_EQ(Counter::GetInstance().count, 5);

  Singletons::ResetAll();
  EXPECT_FALSE(Manager::Inst().IsInitialize);
  EXPECT_EQ(Counter::GetInstance().count, 0) << "even the one that a destructor brought back";
}

}  // namespace
