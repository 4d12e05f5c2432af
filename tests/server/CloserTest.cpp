#include "server/Closer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace server {
namespace {

using namespace std::chrono_literals;

// How long a test waits for the closer's thread to do what it is sure to do, however busy the machine: a closer that
// never comes to it fails the test then, instead of hanging it.
constexpr auto kPatience = 10s;

// The two ends of a connection over loopback: the one that the closer is given, and the client's.
struct Ends {
  int taken;
  int client;
};

std::vector<Ends> Connect(int count) {
  const int listening = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
  EXPECT_EQ(listen(listening, count), 0);
  getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
  std::vector<Ends> ends;
  for (int connection = 0; connection < count; ++connection) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ends.push_back({accept(listening, nullptr, nullptr), client});
  }
  close(listening);
  return ends;
}

// How the client's end saw the connection close: 0 for an end, the error for a reset; nothing while it is open.
std::optional<int> HowItClosed(int client) {
  char byte = 0;
  const ssize_t size = recv(client, &byte, 1, MSG_DONTWAIT);
  if (size == 0) return 0;
  if (size < 0 && errno != EAGAIN) return errno;
  return std::nullopt;
}

bool IsOpen(int socket) {
  return fcntl(socket, F_GETFD) != -1;
}

// Until `done` holds, or the patience is over.
template <typename Done>
bool Await(const Done& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// More than wait for the closer at once, so that some are closed at once and others as it goes or as it ends; each is
// closed whichever way, and reset when asked.
TEST(Closer, ClosesEverySocketItIsGivenAndResetsThoseItIsToldTo) {
  const std::vector<Ends> ends = Connect(200);
  {
    Closer closer;
    for (size_t each = 0; each < ends.size(); ++each) closer.Close(ends[each].taken, each % 2 == 1);
  }
  for (size_t each = 0; each < ends.size(); ++each) {
    EXPECT_EQ(HowItClosed(ends[each].client), each % 2 == 1 ? ECONNRESET : 0) << each;
    close(ends[each].client);
  }
}

// Sockets given one at a time are closed as they come, while the closer waits for work between them. Then a close that
// lingers until its client has read what was sent holds the closer's thread, as a slow close would under a flood:
// meanwhile only a few sockets wait for it, and the caller closes the rest itself, so that a closer that falls behind
// cannot keep the server's sockets open. Once the thread is free, it closes those that waited while it lives.
TEST(Closer, ClosesAsItGoesAndHoldsOnlyAFewSocketsWhileItsThreadIsBusy) {
  const std::vector<Ends> ends = Connect(105);
  const auto reset = [](size_t each) { return each % 2 == 1; };
  constexpr size_t kLingering = 4;
  const Ends lingering = ends[kLingering];
  const int small = 4096;
  setsockopt(lingering.client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  setsockopt(lingering.taken, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  const linger patient{1, static_cast<int>(std::chrono::seconds(kPatience).count()) * 6};
  ASSERT_EQ(setsockopt(lingering.taken, SOL_SOCKET, SO_LINGER, &patient, sizeof patient), 0);
  const std::array<char, 4096> chunk{};
  while (send(lingering.taken, chunk.data(), chunk.size(), MSG_DONTWAIT) > 0) {
  }

  Closer closer;
  for (size_t each = 0; each <= kLingering; ++each) {
    closer.Close(ends[each].taken, reset(each));
    ASSERT_TRUE(Await([&] { return !IsOpen(ends[each].taken); })) << "the closer does not come to socket " << each;
  }
  int held = 0;
  for (size_t each = kLingering + 1; each < ends.size(); ++each) {
    closer.Close(ends[each].taken, reset(each));
    held += IsOpen(ends[each].taken) ? 1 : 0;
  }
  EXPECT_LE(held, 64) << "sockets left open for the closer while it is busy";

  const timeval patience{std::chrono::seconds(kPatience).count(), 0};
  setsockopt(lingering.client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::array<char, 4096> read{};
  ssize_t size = 0;
  while ((size = recv(lingering.client, read.data(), read.size(), 0)) > 0) {
  }
  EXPECT_EQ(size, 0) << "the lingering socket is not closed once its client has read all";
  for (size_t each = 0; each < ends.size(); ++each) {
    std::optional<int> how;
    EXPECT_TRUE(Await([&] { return (how = HowItClosed(ends[each].client)).has_value(); }))
        << "socket " << each << " is left open while the closer lives";
    EXPECT_EQ(how, reset(each) ? ECONNRESET : 0) << each;
    close(ends[each].client);
  }
}

}  // namespace
}  // namespace server
