#pragma once

#include <future>
#include <memory>
#include <type_traits>
#include <utility>

// What is read ahead on threads of its own: the layouts, rigs and pictures that the first scenes show. The threads use
// catalogues that are destroyed at the end of the run, in an order of their own, so the end of the run first stops
// them and waits for them.
namespace engine::ReadAhead {

// Keeps the thread that ends when `done` is ready, so that Finish waits for it.
void Keep(std::future<void> done);

// Runs the work on a thread of its own, and yields what it gives.
template <class Work>
std::future<std::invoke_result_t<Work>> Start(Work work) {
  auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
  auto result = task->get_future();
  Keep(std::async(std::launch::async, [task] { (*task)(); }));
  return result;
}

// True while Finish runs: work that is made of several pieces leaves the rest undone.
bool Stopping();

// Stops what is read ahead, and waits for it, also for what it started meanwhile.
void Finish();

// Finishes when it goes, however the scope is left. The first thing of a run that reads ahead.
struct Finisher {
  Finisher() = default;
  Finisher(const Finisher&) = delete;
  ~Finisher() { Finish(); }
};

}  // namespace engine::ReadAhead
