#include "server/TcpServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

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
  explicit Peer(int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~Peer() { close(m_Socket); }

  void Send(std::span<const uint8_t> bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // The next message with that identifier; nothing once the connection is closed.
  std::optional<Packet> Await(PacketID id) {
    for (uint8_t byte; recv(m_Socket, &byte, 1, 0) == 1;) {
      m_Received.DataReceive({&byte, 1});
      if (!m_Received.HavePacket()) continue;
      if (Packet packet = m_Received.TakePacket(); packet.ID == id) return packet;
    }
    return std::nullopt;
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
