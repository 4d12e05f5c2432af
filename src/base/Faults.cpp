#include "base/Faults.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"

namespace Faults {
namespace {

// A game left running for days with a recurring fault must not grow without end.
constexpr size_t kMostKept = 200;

std::vector<std::string> reported;

}  // namespace

void Report(std::string message) {
  if (reported.size() >= kMostKept || std::ranges::count(reported, message) > 0) return;
  Logger::Error("fault: " + message);
  reported.push_back(std::move(message));
}

std::vector<std::string> Take() {
  return std::exchange(reported, {});
}

}  // namespace Faults
