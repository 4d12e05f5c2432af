#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/Options.h"

namespace server {

class GameServer;

// A GameServer that listens on a TCP port, on a thread of its own.
class TcpServer {
 public:
  static constexpr int kDefaultPort = 9500;
  static constexpr const char* kLoopback = "127.0.0.1";

  // Port 0 takes any free one. Throws std::runtime_error when it cannot start.
  explicit TcpServer(Options options, const std::string& address = kLoopback, int port = 0);
  // First handles what has already arrived.
  ~TcpServer();

  int Port() const;

  // Runs `work` on the server's thread, after the messages that have already arrived, and waits for it.
  void Inspect(const std::function<void(GameServer&)>& work);

 private:
  class Listener;
  std::unique_ptr<Listener> m_Listener;
};

}  // namespace server
