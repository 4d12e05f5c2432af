#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RunningTask;

// Work that is spread over frames. A task does nothing until it is started (Component::StartTask) or awaited by
// another task; its first step then runs at once. Take arguments by value, and do not write one as a capturing lambda:
// both would be gone after the first wait.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  // Hands control back to the task that awaited this one.
  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Coroutine self) noexcept { return self.promise().caller; }
  };

  struct promise_type {
    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningTask* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task() = default;
  Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(m_Coroutine, other.m_Coroutine);
    return *this;
  }
  ~Task() {
    if (m_Coroutine) m_Coroutine.destroy();
  }

  bool await_ready() const { return !m_Coroutine; }
  std::coroutine_handle<> await_suspend(Coroutine caller);
  void await_resume() const;

 private:
  friend struct RunningTask;

  explicit Task(Coroutine coroutine) : m_Coroutine(coroutine) {}

  Coroutine m_Coroutine;
};

// What a task can wait for. Waits for time last until the next frame at least.
struct Wait : std::suspend_always {
  enum class For { Time, RealTime, EndOfFrame };

  void await_suspend(Task::Coroutine waiter) const;

  For what = For::Time;
  double seconds = 0;
};

inline Wait NextFrame() {
  return {};
}
inline Wait Seconds(double seconds) {
  return {{}, Wait::For::Time, seconds};
}
inline Wait RealSeconds(double seconds) {
  return {{}, Wait::For::RealTime, seconds};
}
// The end of this frame, or of the next when awaited at a frame's end.
inline Wait EndOfFrame() {
  return {{}, Wait::For::EndOfFrame};
}

// A started task. Dropping the handle leaves the task running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : m_Task(std::move(task)) {}

  bool IsRunning() const;
  // A task that stops itself ends at its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningTask> m_Task;
};

// For the scene: the tasks that are under way.
namespace Tasks {

TaskHandle Start(Task task);
void Resume();
void ResumeAtEndOfFrame();
int Count();

}  // namespace Tasks

}  // namespace engine
