/*
 * Callers queue sockets under the mutex, and the thread swaps out the whole queue and closes the
 * batch with the lock released, so queuing never waits for a close.
 */
#include "server/Closer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace server {

Closer::Closer() : m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

// Asked to stop, the thread still closes all that wait before it ends.
Closer::~Closer() {
  m_Thread.request_stop();
  m_Thread.join();
}

void Closer::Close(int socket, bool reset) {
  std::unique_lock lock(m_Mutex);
  if (m_Waiting.size() >= kMostWaiting) {
    lock.unlock();
    return CloseNow({socket, reset});
  }
  m_Waiting.push_back({socket, reset});
  // The thread empties the queue in one swap, so it sleeps only while nothing waits, and only the
  // first socket has to wake it.
  if (m_Waiting.size() == 1) m_Due.notify_one();
}

void Closer::CloseNow(const Closing& closing) {
  if (closing.reset) {
    const linger now{1, 0};
    setsockopt(closing.socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  }
  close(closing.socket);
}

void Closer::Run(const std::stop_token& stop) {
  std::vector<Closing> closing;
  std::unique_lock lock(m_Mutex);
  while (m_Due.wait(lock, stop, [this] { return !m_Waiting.empty(); })) {
    closing.swap(m_Waiting);
    lock.unlock();
    for (const Closing& each : closing) CloseNow(each);
    closing.clear();
    lock.lock();
  }
}

}  // namespace server
