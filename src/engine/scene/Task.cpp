/*
 * Drives coroutines across frames. Tasks::Start wraps a task in a RunningTask and runs it up to
 * its first wait. Each Wait records there which coroutine goes on and when, and the two resume
 * passes step the tasks that are due. A task that awaits another hands its RunningTask down, so a
 * whole chain of awaits is stopped, timed and counted as one.
 */
#include "engine/scene/Task.h"

#include <vector>

#include "base/Faults.h"
#include "engine/scene/Time.h"

namespace engine {

struct RunningTask {
  explicit RunningTask(Task task) : root(std::move(task)), resumeAt(root.m_Coroutine) {
    root.m_Coroutine.promise().running = this;
  }

  void Step() {
    stepping = true;
    resumeAt.resume();
    stepping = false;
    if (root.m_Coroutine.done()) {
      // Rethrows, inside the guard, an exception that escaped the outermost coroutine.
      Faults::Guard("task", [this] { root.await_resume(); });
      ended = true;
    }
    if (ended) root = {};
  }

  void Stop() {
    ended = true;
    // A coroutine must not be destroyed while it executes, so a task that stops itself is freed by
    // Step once control is back there.
    if (!stepping) root = {};
  }

  bool IsDue() const {
    // Even a wait of zero seconds is not due in the frame that began it; otherwise NextFrame could
    // resume within the same frame.
    if (waitsFor == Wait::For::EndOfFrame || Time::FrameCount() == waitingSince) return false;
    return (waitsFor == Wait::For::Time ? Time::Now() : Time::RealNow()) >= due;
  }

  Task root;
  std::coroutine_handle<> resumeAt;
  Wait::For waitsFor = Wait::For::Time;
  double due = 0;
  int64_t waitingSince = 0;
  bool stepping = false;
  bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RunningTask>> running;

// Tasks that start during the pass wait for the next one.
template <class Test>
void ResumeThose(Test isDue) {
  const size_t count = running.size();
  for (size_t i = 0; i < count; ++i) {
    // Refers to the task and not to its slot, since a step that starts another task may make the
    // vector reallocate.
    RunningTask& task = *running[i];
    if (!task.ended && isDue(task)) task.Step();
  }
  std::erase_if(running, [](const auto& task) { return task->ended; });
}

}  // namespace

std::coroutine_handle<> Task::await_suspend(Coroutine caller) {
  m_Coroutine.promise().caller = caller;
  m_Coroutine.promise().running = caller.promise().running;
  return m_Coroutine;
}

void Task::await_resume() const {
  if (m_Coroutine && m_Coroutine.promise().error) std::rethrow_exception(m_Coroutine.promise().error);
}

void Wait::await_suspend(Task::Coroutine waiter) const {
  RunningTask& task = *waiter.promise().running;
  // The innermost waiting coroutine goes on, not the root; final_suspend later leads back to its
  // caller.
  task.resumeAt = waiter;
  task.waitsFor = what;
  task.due = (what == For::Time ? Time::Now() : Time::RealNow()) + seconds;
  task.waitingSince = Time::FrameCount();
}

bool TaskHandle::IsRunning() const {
  const auto task = m_Task.lock();
  return task && !task->ended;
}

void TaskHandle::Stop() const {
  if (const auto task = m_Task.lock()) task->Stop();
}

TaskHandle Tasks::Start(Task task) {
  if (task.await_ready()) return {};
  const auto started = std::make_shared<RunningTask>(std::move(task));
  running.push_back(started);
  // A task that ends in this first step stays listed, and counted, until the next resume pass
  // erases it.
  started->Step();
  return TaskHandle(started);
}

void Tasks::Resume() {
  ResumeThose([](const RunningTask& task) { return task.IsDue(); });
}

void Tasks::ResumeAtEndOfFrame() {
  ResumeThose([](const RunningTask& task) { return task.waitsFor == Wait::For::EndOfFrame; });
}

int Tasks::Count() {
  return static_cast<int>(running.size());
}

}  // namespace engine
