#include "server/TcpServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// A blocking client.
class Peer {
 public:
  // A small receive buffer keeps the system from taking up much of what the server sends.
  explicit Peer(int port, int receiveBuffer = 0) {
    if (receiveBuffer > 0) setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{60, 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~Peer() { close(m_Socket); }

  void Send(std::span<const uint8_t> bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // The next message with that identifier; nothing once the connection is closed.
  std::optional<Packet> Await(PacketID id) {
    uint8_t byte = 0;
    ssize_t received = 0;
    while ((received = recv(m_Socket, &byte, 1, 0)) == 1) {
      m_Received.DataReceive({&byte, 1});
      if (!m_Received.HavePacket()) continue;
      if (Packet packet = m_Received.TakePacket(); packet.ID == id) return packet;
    }
    if (received < 0 && errno == EAGAIN) ADD_FAILURE() << "the server neither answers nor closes";
    return std::nullopt;
  }

  bool IsServed() {
    Send(Frame(RequestServerTimeT{}));
    return Await(PacketID::ResponseServerTime).has_value();
  }

  // Sends byte by byte. An empty identifier makes a new account.
  ResponseLoginT LogIn(const std::string& id) {
    const RequestLoginT request{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20};
    for (const uint8_t& byte : Frame(request)) Send({&byte, 1});
    ResponseLoginT answer;
    Read<ResponseLogin>(Await(PacketID::ResponseLogin).value().Message)->UnPackTo(&answer);
    return answer;
  }

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  ReceiveBuffer m_Received;
};

TEST(TcpServer, ANewLoginReplacesTheOldAndAnImpossibleLengthCloses) {
  TcpServer running({});
  Peer first(running.Port());
  Peer second(running.Port());
  second.LogIn(first.LogIn("").Account->UID);
  EXPECT_EQ(Read<NotifyErrorMsg>(first.Await(PacketID::NotifyErrorMsg).value().Message)->Result(),
            PacketResult::DuplicateLogin);

  first.Send(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 2, 0, 0, 0});
  EXPECT_FALSE(first.Await(PacketID::ResponseLogin));
  second.Send(Frame(RequestUserInfoT{}));
  EXPECT_EQ(Read<ResponseUserInfo>(second.Await(PacketID::ResponseUserInfo).value().Message)->Result(),
            PacketResult::Success);
}

TEST(TcpServer, APeerThatSendsWithoutPauseHoldsUpNoOtherLogin) {
  std::atomic<int> handled = 0;
  TcpServer running({.utcNow = [&] {
    ++handled;
    return DateTime::SystemUtcNow();
  }});
  Peer busy(running.Port());
  busy.LogIn("");
  constexpr int kRequests = 5000;
  Bytes stream;
  for (int stage = 2; stage < 2 + kRequests; ++stage) {
    const Bytes frame = Frame(RequestC2SGold_StageT{.Stage = stage, .Gold = "1"});
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  const std::jthread sender([&] { busy.Send(stream); });
  while (handled < 100) std::this_thread::yield();

  const int before = handled;
  Peer other(running.Port());
  EXPECT_EQ(other.LogIn("").Result, PacketResult::Success);
  EXPECT_LT(handled - before, kRequests / 4);
}

// Each limit with a small figure: connections in all, those that wait for a login, and how long they may wait.
TEST(TcpServer, PeersWaitForALoginOnlySoLongAndSoMany) {
  TcpServer running({.limits = {.peers = 3, .waitingPeers = 2, .loginWait = std::chrono::seconds(2)}});
  Peer first(running.Port());
  Peer second(running.Port());
  Peer third(running.Port());
  EXPECT_FALSE(first.Await(PacketID::ResponseLogin)) << "the longest waiting gives way";
  EXPECT_EQ(second.LogIn("").Result, PacketResult::Success);
  Peer fourth(running.Port());
  Peer fifth(running.Port());
  EXPECT_FALSE(fifth.Await(PacketID::ResponseLogin)) << "beyond the connections in all";

  EXPECT_FALSE(third.Await(PacketID::ResponseLogin)) << "out of time";
  EXPECT_FALSE(fourth.Await(PacketID::ResponseLogin)) << "out of time";
  EXPECT_TRUE(second.IsServed());
}

TEST(TcpServer, UnfinishedMessagesHoldOnlySoMuchInAll) {
  TcpServer running({.limits = {.partialBytes = 100'000}});
  Peer player(running.Port());
  player.LogIn("");
  Peer modest(running.Port());
  const Bytes login = Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20});
  modest.Send(std::span(login).first(login.size() - 1));

  // Claims a message of a mebibyte and sends it in part, until all unfinished ones together pass the bound.
  Peer greedy(running.Port());
  greedy.Send(Bytes{0x04, 0x00, 0x10, 0x00, 2, 0, 0, 0});
  for (int part = 0; part < 4; ++part) greedy.Send(Bytes(30'000, 0));
  EXPECT_FALSE(greedy.Await(PacketID::ResponseLogin));

  modest.Send(std::span(login).last(1));
  EXPECT_TRUE(modest.Await(PacketID::ResponseLogin));
  EXPECT_TRUE(player.IsServed());
}

// Answers of about 7 MB, more than the system takes up yet less than one connection may leave unread.
TEST(TcpServer, UnreadAnswersHoldOnlySoMuchInAll) {
  TcpServer running({.limits = {.unsentBytes = 100'000}});
  Peer player(running.Port());
  player.LogIn("");
  Peer greedy(running.Port(), 4096);
  greedy.LogIn("");
  Bytes requests;
  for (int request = 0; request < 3000; ++request) {
    const Bytes frame = Frame(RequestUserInfoT{});
    requests.insert(requests.end(), frame.begin(), frame.end());
  }
  greedy.Send(requests);
  EXPECT_FALSE(greedy.Await(PacketID::None));
  EXPECT_TRUE(player.IsServed());
}

TEST(TcpServer, BlamesTheDatabaseNotThePortForAFolderThatIsAFile) {
  const Files::TemporaryFolder folder;
  Files::Write(folder.Path() / "taken", "");
  EXPECT_THAT([&] { TcpServer({.database = folder.Path() / "taken/deeper/accounts.sqlite"}); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::AllOf(testing::HasSubstr((folder.Path() / "taken").string() + " is a file, not a folder"),
                                 testing::Not(testing::HasSubstr("listen")))));
}

TEST(TcpServerSlow, KilledAtAnyMomentItKeepsWhatItAnswered) {
  const Files::TemporaryFolder folder;
  const std::string command = Format("echo $$; exec '{0}/vedan-server' --port 0 --database '{1}/accounts'",
                                     Files::ExecutableFolder().string(), folder.Path().string());
  Random random(5);
  std::string id;
  int answered = 1;
  for (int life = 0; life < 8; ++life) {
    const std::unique_ptr<FILE, int (*)(FILE*)> process(popen(command.c_str(), "r"), pclose);
    int pid = 0;
    int port = 0;
    ASSERT_EQ(std::fscanf(process.get(), "%d Listening on 127.0.0.1:%d", &pid, &port), 2);

    Peer peer(port);
    const ResponseLoginT login = peer.LogIn(id);
    id = login.Account->UID;
    EXPECT_GE(login.UserBaseInfo->Stage, answered);

    const std::jthread killer([pid, delay = random.Next(1'000, 80'000)] {
      usleep(delay);
      kill(pid, SIGKILL);
    });
    for (;; ++answered) {
      peer.Send(Frame(RequestC2SGold_StageT{.Stage = answered + 1, .Gold = "1"}));
      if (!peer.Await(PacketID::ResponseC2SGold_Stage)) break;
    }
  }
  EXPECT_GT(answered, 1);
}

}  // namespace
}  // namespace server
