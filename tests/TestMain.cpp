#include <gtest/gtest.h>

#include "base/Faults.h"

namespace {

// A fault that the engine survived still fails the test, unless the test took it with Faults::Take.
class FailOnFault : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "Fault: " << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
  return RUN_ALL_TESTS();
}
