#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// Closes sockets on a thread of its own. The system spends more on closing a TCP connection than on taking one in, so
// a server that closed each connection that it drops on its own thread would take in fewer than one client can open.
// The sockets waiting to be closed are few: beyond those, the caller closes them itself.
class Closer {
 public:
  Closer();
  // Closes those still waiting.
  ~Closer();
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;

  // Takes the socket over. With `reset`, the peer is reset instead of told the end, and the system keeps nothing of
  // the connection.
  void Close(int socket, bool reset);

 private:
  static constexpr size_t kMostWaiting = 64;

  struct Closing {
    int socket;
    bool reset;
  };

  static void CloseNow(const Closing& closing);
  void Run(const std::stop_token& stop);

  std::mutex m_Mutex;
  std::condition_variable_any m_Due;
  std::vector<Closing> m_Waiting;
  std::jthread m_Thread;
};

}  // namespace server
