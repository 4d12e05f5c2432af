#pragma once

#include <chrono>
#include <source_location>
#include <stdexcept>
#include <string>
#include <thread>

// Gives the socket thread the time to make `condition` true. Throws, naming the wait, if it never does: the limit is
// only there so that a fault ends the test, and a sanitizer build on a busy machine may be slow.
void WaitUntil(auto condition, const std::source_location where = std::source_location::current()) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(std::string("the socket thread never met the condition of ") + where.file_name() + ":" +
                               std::to_string(where.line()) + " in 60 s");
    }
    std::this_thread::sleep_for(100us);
  }
}
