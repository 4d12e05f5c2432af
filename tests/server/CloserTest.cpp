#include "server/Closer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace server {
namespace {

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

}  // namespace
}  // namespace server
