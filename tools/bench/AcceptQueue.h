// Reads the accept queue of a socket that listens in this process, as the system keeps it: for the benchmarks of the
// server, and for the tests that need to know whether the server has taken in what arrived.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>

// The socket of this process that listens on a port, and how many connections wait in its accept queue: those that
// the system has taken in and the server not yet.
class AcceptQueue {
 public:
  explicit AcceptQueue(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      const int socket = std::stoi(entry.path().filename());
      int listens = 0;
      socklen_t size = sizeof listens;
      sockaddr_in address{};
      socklen_t addressSize = sizeof address;
      if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) == 0 && listens != 0 &&
          getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
          address.sin_family == AF_INET && ntohs(address.sin_port) == port) {
        m_Socket = socket;
      }
    }
  }

  int Length() const { return Info().tcpi_unacked; }
  int Room() const { return Info().tcpi_sacked; }

 private:
  tcp_info Info() const {
    tcp_info info{};
    socklen_t size = sizeof info;
    getsockopt(m_Socket, IPPROTO_TCP, TCP_INFO, &info, &size);
    return info;
  }

  int m_Socket = -1;
};
