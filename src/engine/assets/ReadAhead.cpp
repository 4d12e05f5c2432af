#include "engine/assets/ReadAhead.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine::ReadAhead {
namespace {

struct Threads {
  std::mutex lock;
  std::vector<std::future<void>> running;
  std::atomic<bool> stopping = false;
};

// Made before any thread, so that it outlives them all.
Threads& TheThreads() {
  static Threads threads;
  return threads;
}

}  // namespace

void Keep(std::future<void> done) {
  const std::lock_guard hold(TheThreads().lock);
  TheThreads().running.push_back(std::move(done));
}

bool Stopping() {
  return TheThreads().stopping;
}

void Finish() {
  Threads& threads = TheThreads();
  threads.stopping = true;
  // A rig read ahead reads its pictures ahead, so the list can grow while it is waited for.
  for (;;) {
    std::vector<std::future<void>> running;
    {
      const std::lock_guard hold(threads.lock);
      running.swap(threads.running);
    }
    if (running.empty()) break;
    for (std::future<void>& thread : running) thread.wait();
  }
  threads.stopping = false;
}

}  // namespace engine::ReadAhead
