#include "engine/platform/Alarms.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/Desktop.h"

namespace engine::Alarms {
namespace {

// No frames run while the game is minimised, so each alarm waits on a thread, which stops when it is destroyed.
struct Pending {
  Alarm alarm;
  std::jthread waiter;
};

std::map<int, Pending> pending;

void WaitAndNotify(std::stop_token stop, const Alarm& alarm) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  const auto due = std::chrono::system_clock::now() + std::chrono::seconds(alarm.seconds);
  std::condition_variable_any().wait_until(lock, stop, due, [] { return false; });
  if (!stop.stop_requested()) Desktop::Launch({"notify-send", "--", alarm.title, alarm.text});
}

}  // namespace

void Start(int id, Alarm alarm) {
  pending[id] = {alarm, Desktop::IsPresent() ? std::jthread(WaitAndNotify, alarm) : std::jthread()};
}

void Cancel(int id) {
  pending.erase(id);
}

std::optional<Alarm> Find(int id) {
  const auto found = pending.find(id);
  if (found == pending.end()) return std::nullopt;
  return found->second.alarm;
}

}  // namespace engine::Alarms
