#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// A fault is a mistake of ours that the program survives: a dead Ref, a missing asset, an exception in a callback.
// The player plays on; every test and playtest fails. Main thread only.
namespace Faults {

// Logs the fault, once for each distinct message.
void Report(std::string message);

// The faults reported since the last call.
std::vector<std::string> Take();

// Runs `work`, turning an exception into a fault that names `where`.
template <class Work>
void Guard(std::string_view where, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Report(std::string(where).append(": ").append(error.what()));
  }
}

}  // namespace Faults
