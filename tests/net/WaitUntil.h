#pragma once

#include <chrono>
#include <stdexcept>
#include <thread>

// Gives the socket thread the time to make `condition` true. Throws if it never does.
void WaitUntil(auto condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    std::this_thread::sleep_for(100us);
  }
}
