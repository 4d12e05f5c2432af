#include "core/Singletons.h"

#include <vector>

namespace Singletons {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void Register(void (*release)()) {
  Releases().push_back(release);
}

void ResetAll() {
  // A destructor may bring another instance back, which then joins the list again.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace Singletons
