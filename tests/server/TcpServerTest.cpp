#include "server/TcpServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <list>
#include <mutex>
#include <numeric>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "bench/AcceptQueue.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "protocol/Stage_generated.h"
#include "server/MessageBounds.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VEDAN_SANITIZED
#endif
#endif

// How long a test waits for what the server is sure to do, however busy the machine. The sanitizers make a build ten
// times slower; without them, a server that never does it fails the test the sooner.
#ifdef VEDAN_SANITIZED
constexpr std::chrono::seconds kPatience = 60s;
#else
constexpr std::chrono::seconds kPatience = 10s;
#endif

// Stands in for the server's clock, which the server reads once for each request that it handles (and for each line of
// its log of connections): counts those, and can hold the server's thread inside one, so that whatever arrives
// meanwhile waits for it in the system's buffers.
class Gate {
 public:
  std::function<DateTime()> Clock() {
    return [this] {
      std::unique_lock lock(m_Mutex);
      ++m_Handled;
      if (m_IsClosed) {
        const int hold = ++m_Holds;
        m_Changed.notify_all();
        // A test that stops before it opens the gate would otherwise leave the server's thread held for ever.
        if (!m_Changed.wait_for(lock, kPatience, [&] { return !m_IsClosed || m_Passed >= hold; })) {
          ADD_FAILURE() << "the server was held for all the patience";
        }
        m_Passed = std::max(m_Passed, hold);
      }
      return DateTime::SystemUtcNow();
    };
  }

  int Handled() {
    const std::lock_guard lock(m_Mutex);
    return m_Handled;
  }

  // The next request holds the server until Open or Pass.
  void Close() {
    const std::lock_guard lock(m_Mutex);
    m_IsClosed = true;
  }

  void AwaitHolding() {
    std::unique_lock lock(m_Mutex);
    if (!m_Changed.wait_for(lock, kPatience, [this] { return m_Holds > m_Passed; })) {
      ADD_FAILURE() << "the server took no request to hold";
    }
  }

  void Open() {
    {
      const std::lock_guard lock(m_Mutex);
      m_IsClosed = false;
    }
    m_Changed.notify_all();
  }

  // Lets the request that is held go on, and holds the next.
  void Pass() {
    {
      const std::lock_guard lock(m_Mutex);
      m_Passed = m_Holds;
    }
    m_Changed.notify_all();
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  int m_Handled = 0;
  bool m_IsClosed = false;
  int m_Holds = 0;
  int m_Passed = 0;
};

// What the program prints on standard error while it lives, which a test can read meanwhile.
class ServerLog {
 public:
  ServerLog() {
    std::fflush(stderr);
    dup2(fileno(m_File.get()), STDERR_FILENO);
  }
  ~ServerLog() {
    std::fflush(stderr);
    dup2(m_Saved, STDERR_FILENO);
    close(m_Saved);
  }

  std::string Text() const {
    std::string text;
    std::array<char, 4096> chunk;
    for (ssize_t read = 0; (read = pread(fileno(m_File.get()), chunk.data(), chunk.size(), Count(text))) > 0;) {
      text.append(chunk.data(), read);
    }
    return text;
  }

  // Until that has been printed.
  bool Await(std::string_view line) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (Text().find(line) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

 private:
  int m_Saved = dup(STDERR_FILENO);
  std::unique_ptr<FILE, int (*)(FILE*)> m_File{std::tmpfile(), std::fclose};
};

// A blocking client.
class Peer {
 public:
  // A small receive buffer keeps the system from taking up much of what the server sends.
  explicit Peer(int port, int receiveBuffer = 0) {
    if (receiveBuffer > 0) setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // For the connect too.
    const timeval patience{kPatience.count(), 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(m_Socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << "the server's system takes no connection in";
  }
  ~Peer() { close(m_Socket); }

  // The port of its own end, as the server names it.
  int LocalPort() const {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&own), &size);
    return ntohs(own.sin_port);
  }

  // Whatever the server does with the connection, unless it takes nothing in for all the patience.
  void Send(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        ADD_FAILURE() << "the server takes nothing in of what is sent, nor closes";
      }
      if (sent <= 0) return;
      bytes = bytes.subspan(sent);
    }
  }

  // Until the server's system has taken all that was sent, which it does whether or not the server reads it.
  void AwaitDelivered() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int queued = 0;
    while (ioctl(m_Socket, SIOCOUTQ, &queued) == 0 && queued > 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the server's system did not take all that was sent";
        return;
      }
      std::this_thread::sleep_for(1ms);
    }
  }

  // Until the server closes the connection, reading nothing of what it sent.
  bool AwaitHangUp() {
    pollfd polled{m_Socket, POLLRDHUP, 0};
    int ready = 0;
    while ((ready = poll(&polled, 1, std::chrono::milliseconds(kPatience).count())) < 0 && errno == EINTR) {
    }
    if (ready == 1) return true;
    ADD_FAILURE() << "the server does not close the connection";
    return false;
  }

  // Whether the server reset the connection that it closed, rather than ending it.
  bool WasReset() {
    std::array<uint8_t, 4096> chunk;
    ssize_t received = 0;
    while ((received = recv(m_Socket, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0) {
    }
    return received < 0 && errno == ECONNRESET;
  }

  // As a client does that has sent all that it means to, and still reads.
  void EndWriting() { shutdown(m_Socket, SHUT_WR); }

  // What the server sends until it closes the connection, and how it closes it.
  struct Rest {
    std::vector<Packet> messages;
    bool isReset = false;

    int Count(PacketID id) const { return static_cast<int>(std::ranges::count(messages, id, &Packet::ID)); }
  };
  Rest ReadToEnd() {
    Rest rest;
    std::array<uint8_t, 4096> chunk;
    ssize_t received = 0;
    while ((received = recv(m_Socket, chunk.data(), chunk.size(), 0)) > 0) {
      m_Received.DataReceive({chunk.data(), static_cast<size_t>(received)});
      while (m_Received.HavePacket()) rest.messages.push_back(m_Received.TakePacket());
    }
    if (received < 0 && errno == EAGAIN) ADD_FAILURE() << "the server neither sends nor closes";
    rest.isReset = received < 0 && errno == ECONNRESET;
    return rest;
  }

  // The server's end of the connection, which is in this process too.
  int ServerEnd() const {
    const int socket = TakenInAs();
    if (socket < 0) ADD_FAILURE() << "the server's end of the connection is not in this process";
    return socket;
  }

  // The server's end of the connection, by its number and its socket's inode: once the server has closed it, the number
  // names no socket, or another one.
  struct End {
    int socket = -1;
    ino_t inode = 0;

    bool IsOpen() const {
      struct stat status {};
      return Look(socket, status) && status.st_ino == inode;
    }
  };
  End ServerEndNow() const {
    End end{ServerEnd()};
    struct stat status {};
    if (Look(end.socket, status)) end.inode = status.st_ino;
    return end;
  }

  // Until the server has closed that end.
  static bool AwaitClosed(const End& end) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (end.IsOpen()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the server keeps its end of the connection";
        return false;
      }
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  // The server's end of the connection once the server has taken it in, or -1.
  // Straight to the system, past the sanitizer of threads: these look at numbers that the server's threads close, and
  // it would take a look beside a close for a race, though the inode tells a closed or reused number apart.
  static bool Look(int socket, struct stat& status) { return syscall(SYS_fstat, socket, &status) == 0; }
  static bool PeerOf(int socket, sockaddr_in& peer) {
    socklen_t size = sizeof peer;
    return syscall(SYS_getpeername, socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
  }

  int TakenInAs() const {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&own), &size);
    for (int socket = 0; socket < sysconf(_SC_OPEN_MAX); ++socket) {
      sockaddr_in peer{};
      if (socket != m_Socket && PeerOf(socket, peer) && peer.sin_port == own.sin_port &&
          peer.sin_addr.s_addr == own.sin_addr.s_addr) {
        return socket;
      }
    }
    return -1;
  }

  // At once, as a client that quits does: with a reset, whatever remains to be read.
  void Leave() {
    const linger now{1, 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(m_Socket);
    m_Socket = -1;
  }

  // The next message with that identifier; nothing once the connection is closed.
  std::optional<Packet> Await(PacketID id) {
    std::array<uint8_t, 4096> chunk;
    for (;;) {
      while (m_Received.HavePacket()) {
        if (Packet packet = m_Received.TakePacket(); packet.ID == id) return packet;
      }
      const ssize_t received = recv(m_Socket, chunk.data(), chunk.size(), 0);
      if (received <= 0) {
        if (received < 0 && errno == EAGAIN) ADD_FAILURE() << "the server neither answers nor closes";
        return std::nullopt;
      }
      m_Received.DataReceive({chunk.data(), static_cast<size_t>(received)});
    }
  }

  bool IsServed() {
    Send(Frame(RequestServerTimeT{}));
    return Await(PacketID::ResponseServerTime).has_value();
  }

  // Byte by byte. An empty identifier makes a new account.
  void SendLogin(const std::string& id) {
    const RequestLoginT request{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20};
    for (const uint8_t& byte : Frame(request)) Send({&byte, 1});
  }

  // A login that is not answered yields an error.
  ResponseLoginT AwaitLogin() {
    ResponseLoginT answer;
    answer.Result = PacketResult::UnknownError;
    if (const std::optional<Packet> packet = Await(PacketID::ResponseLogin)) {
      Read<ResponseLogin>(packet->Message)->UnPackTo(&answer);
    }
    return answer;
  }

  ResponseLoginT LogIn(const std::string& id) {
    SendLogin(id);
    return AwaitLogin();
  }

  // Logs in on a new account, and says the identifier that it is given.
  std::string NewAccount() {
    const ResponseLoginT login = LogIn("");
    if (!login.Account) {
      ADD_FAILURE() << "a new account's login is answered " << EnumNamePacketResult(login.Result);
      return {};
    }
    return login.Account->UID;
  }

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  ReceiveBuffer m_Received;
};

Bytes Repeated(const Bytes& frame, int times) {
  Bytes stream;
  for (int time = 0; time < times; ++time) stream.insert(stream.end(), frame.begin(), frame.end());
  return stream;
}

// Holds the server inside the first of the requests that `peer` sends, until the gate opens, so that whatever arrives
// meanwhile waits in the system's buffers. They are sent from a thread of their own, since the server reads no more of
// them while it is held: the thread returned joins when they are all sent.
std::jthread Hold(Gate& gate, Peer& peer, const Bytes& requests = Frame(RequestServerTimeT{})) {
  gate.Close();
  std::jthread sending([&peer, requests] { peer.Send(requests); });
  gate.AwaitHolding();
  return sending;
}

TEST(TcpServer, ANewLoginReplacesTheOldAndAnImpossibleLengthCloses) {
  TcpServer running({});
  Peer first(running.Port());
  Peer second(running.Port());
  second.LogIn(first.NewAccount());
  EXPECT_EQ(Read<NotifyErrorMsg>(first.Await(PacketID::NotifyErrorMsg).value().Message)->Result(),
            PacketResult::DuplicateLogin);

  first.Send(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 2, 0, 0, 0});
  EXPECT_FALSE(first.Await(PacketID::ResponseLogin));
  second.Send(Frame(RequestUserInfoT{}));
  EXPECT_EQ(Read<ResponseUserInfo>(second.Await(PacketID::ResponseUserInfo).value().Message)->Result(),
            PacketResult::Success);
}

TEST(TcpServer, TheFullestMessageOfEachKindIsWithinItsBound) {
  for (const PacketID id : EnumValuesPacketID()) {
    if (id == PacketID::None) continue;
    const Bytes frame = FullestMessage(id);
    EXPECT_TRUE(Verify(id, ServerTest::Unframe(frame).Message)) << EnumNamePacketID(id);
    EXPECT_LE(ServerTest::Unframe(frame).Message.size(), LongestBody(id)) << EnumNamePacketID(id);
  }
  DBMgr tables;
  ASSERT_TRUE(tables.LoadDataBase());
  for (const DBHero& hero : tables.GetAll<DBHero>()) {
    EXPECT_LE(std::accumulate(hero.Mat_Value.begin(), hero.Mat_Value.end(), size_t{0}), kMostMaterials) << hero.Index;
  }
}

// The game is never handed the longer message: the store runs no statement for it. The log names it and the client's
// address, whole for each kind on a clock that passes the log's interval between them. A connection that was sent
// answers has an end after them; one that was sent nothing, a reset.
TEST(TcpServer, AMessageLongerThanAnyOfItsKindClosesTheConnectionUnread) {
  std::atomic<int> seconds = 0;
  TcpServer running(
      {.utcNow = [&seconds] { return DateTime(2026, 3, 2).AddSeconds(seconds); }, .limits = {.closingTime = 1h}});
  const auto statements = [&] {
    int64_t count = 0;
    running.Inspect([&](GameServer& game) { count = game.Accounts().Statements(); });
    return count;
  };
  for (const PacketID kind :
       {PacketID::RequestServerTime, PacketID::RequestChangeNickname, PacketID::RequestOpenPost}) {
    Peer peer(running.Port());
    ASSERT_EQ(peer.LogIn("").Result, PacketResult::Success);
    peer.Send(FullestMessage(kind, LongestBody(kind)));
    EXPECT_TRUE(peer.Await(ResponseOf(kind))) << EnumNamePacketID(kind);

    const int64_t before = statements();
    const ServerLog log;
    const Peer::End end = peer.ServerEndNow();
    Peer stranger(running.Port());
    for (Peer* sender : {&peer, &stranger}) sender->Send(FullestMessage(kind, LongestBody(kind) + 1));
    ASSERT_TRUE(peer.AwaitHangUp()) << EnumNamePacketID(kind);
    EXPECT_FALSE(peer.WasReset()) << EnumNamePacketID(kind);
    peer.EndWriting();
    ASSERT_TRUE(Peer::AwaitClosed(end)) << EnumNamePacketID(kind);
    EXPECT_TRUE(stranger.AwaitHangUp()) << EnumNamePacketID(kind);
    EXPECT_TRUE(stranger.WasReset()) << EnumNamePacketID(kind);
    EXPECT_EQ(statements(), before) << EnumNamePacketID(kind);
    EXPECT_THAT(log.Text(),
                testing::HasSubstr(Format("dropped 127.0.0.1:{0}: it sent a {1} of {2} bytes", peer.LocalPort(),
                                          EnumNamePacketID(kind), LongestBody(kind) + 1)));
    seconds += 10;
  }
}

// The other login takes the flooding client's account, whose stage then tells how many of its reports came first.
TEST(TcpServer, APeerThatSendsWithoutPauseHoldsUpNoOtherLogin) {
  Gate gate;
  TcpServer running({.utcNow = gate.Clock()});
  Peer busy(running.Port());
  const std::string id = busy.NewAccount();
  constexpr int kRequests = 5000;
  Bytes stream;
  for (int stage = 2; stage < 2 + kRequests; ++stage) {
    const Bytes frame = Frame(RequestC2SGold_StageT{.Stage = stage, .Gold = "1"});
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  const std::jthread sending = Hold(gate, busy, stream);
  // However the threads run from here, the server finds the login waiting beside the flood.
  Peer other(running.Port());
  other.SendLogin(id);
  other.AwaitDelivered();
  gate.Open();

  const ResponseLoginT login = other.AwaitLogin();
  ASSERT_EQ(login.Result, PacketResult::Success);
  EXPECT_LT(login.UserBaseInfo->Stage - 1, kRequests / 4) << "reports served before the other login";
}

// Each limit with a small figure: connections in all, those that wait for a login, and how long they may wait.
TEST(TcpServer, PeersWaitForALoginOnlySoLongAndSoMany) {
  {
    TcpServer running({.limits = {.peers = 3, .waitingPeers = 2, .loginWait = {}}});
    Peer first(running.Port());
    Peer second(running.Port());
    Peer third(running.Port());
    EXPECT_FALSE(first.Await(PacketID::ResponseLogin)) << "the longest waiting gives way after its grace";
    EXPECT_EQ(second.LogIn("").Result, PacketResult::Success);
    Peer fourth(running.Port());
    Peer fifth(running.Port());
    EXPECT_FALSE(fifth.Await(PacketID::ResponseLogin)) << "beyond the connections in all";
    EXPECT_TRUE(third.IsServed());
    EXPECT_TRUE(fourth.IsServed());
  }
  // The server is held until both connections are there and the player's login has arrived whole, so that however long
  // any of it takes, the login lies in its socket before the server starts the player's time.
  Gate gate;
  TcpServer running({.utcNow = gate.Clock(), .limits = {.loginWait = 2s}});
  Peer holder(running.Port());
  holder.LogIn("");
  Hold(gate, holder);
  Peer player(running.Port());
  player.SendLogin("");
  player.AwaitDelivered();
  Peer idle(running.Port());
  gate.Open();
  EXPECT_EQ(player.AwaitLogin().Result, PacketResult::Success);
  EXPECT_FALSE(idle.Await(PacketID::ResponseLogin)) << "out of time";
  EXPECT_TRUE(player.IsServed());
}

// A connection that a newer login has logged out stays open for its client, and gives way as one that has not logged in
// does.
TEST(TcpServer, OneAccountOnEveryConnectionLeavesRoomForOthers) {
  TcpServer running({.limits = {.peers = 4, .waitingPeers = 2, .waitingGrace = {}}});
  std::list<Peer> connections;
  std::string id;
  for (int connection = 0; connection < 8; ++connection) {
    const ResponseLoginT login = connections.emplace_back(running.Port()).LogIn(id);
    ASSERT_EQ(login.Result, PacketResult::Success) << "connection " << connection << " of one account";
    id = login.Account->UID;
  }
  Peer& loggedOut = *std::prev(connections.end(), 2);
  EXPECT_EQ(Read<NotifyErrorMsg>(loggedOut.Await(PacketID::NotifyErrorMsg).value().Message)->Result(),
            PacketResult::DuplicateLogin);
  EXPECT_TRUE(loggedOut.IsServed());
  EXPECT_FALSE(connections.front().IsServed());

  Peer other(running.Port());
  EXPECT_EQ(other.LogIn("").Result, PacketResult::Success);
  EXPECT_TRUE(connections.back().IsServed());
}

// More logins at once than may wait, as a restarted server sees: they already lie in their sockets when the server,
// held until then, comes to them. With no grace, each is served before it could give way to the next.
TEST(TcpServer, ABurstOfLoginsAllComeIn) {
  for (const Limits limits : {Limits{.waitingPeers = 2}, Limits{.waitingPeers = 1, .waitingGrace = {}}}) {
    Gate gate;
    TcpServer running({.utcNow = gate.Clock(), .limits = limits});
    Peer holder(running.Port());
    holder.LogIn("");
    Hold(gate, holder);
    std::list<Peer> burst;
    for (int peer = 0; peer < 8; ++peer) {
      burst.emplace_back(running.Port()).SendLogin("");
      burst.back().AwaitDelivered();
    }
    gate.Open();
    for (Peer& peer : burst) {
      EXPECT_EQ(peer.AwaitLogin().Result, PacketResult::Success) << limits.waitingGrace.count() << " ms of grace";
    }
  }
}

// Logins that have arrived when their time runs out, before the server has come to them, log in. The server is held
// until both connections have come and their time has run out; the first login arrives then, and the other while
// the server, judging the first, is held inside it.
TEST(TcpServer, LoginsThatHaveArrivedWhenTheirTimeRunsOutLogIn) {
  constexpr auto kWait = 200ms;
  Gate gate;
  TcpServer running({.utcNow = gate.Clock(), .limits = {.loginWait = kWait}});
  Peer holder(running.Port());
  holder.LogIn("");
  Peer other(running.Port());
  other.LogIn("");
  Hold(gate, holder);
  Peer first(running.Port());
  Peer second(running.Port());
  other.Send(Frame(RequestServerTimeT{}));
  other.AwaitDelivered();
  gate.Pass();
  gate.AwaitHolding();
  std::this_thread::sleep_for(kWait);
  first.SendLogin("");
  first.AwaitDelivered();
  gate.Pass();
  gate.AwaitHolding();
  second.SendLogin("");
  second.AwaitDelivered();
  gate.Open();
  EXPECT_EQ(first.AwaitLogin().Result, PacketResult::Success);
  EXPECT_EQ(second.AwaitLogin().Result, PacketResult::Success);
}

// A connection served before it may give way, out of its own turn, has what remains of its messages served in the
// next. The server is held inside the login that the first such serving handles, while the player's messages arrive.
TEST(TcpServer, WhatAConnectionSentBeyondATurnOutOfItsOwnIsServed) {
  Gate gate;
  TcpServer running({.utcNow = gate.Clock(), .limits = {.waitingPeers = 1, .waitingGrace = {}}});
  Peer holder(running.Port());
  holder.LogIn("");
  Peer first(running.Port());
  const std::string id = first.NewAccount();
  Hold(gate, holder);
  Peer taking(running.Port());
  taking.SendLogin(id);
  taking.AwaitDelivered();
  Peer player(running.Port());
  gate.Pass();
  gate.AwaitHolding();
  constexpr int kRequests = 6;
  player.SendLogin("");
  for (int request = 0; request < kRequests; ++request) player.Send(Frame(RequestServerTimeT{}));
  player.AwaitDelivered();
  gate.Open();
  EXPECT_EQ(taking.AwaitLogin().Result, PacketResult::Success) << "served before it was judged";
  EXPECT_EQ(player.AwaitLogin().Result, PacketResult::Success);
  for (int request = 0; request < kRequests; ++request) EXPECT_TRUE(player.Await(PacketID::ResponseServerTime));
}

// A connection whose earlier answers are still on their way, as a client that reads slowly leaves them, has them all,
// and those of what it is served out of its own turn: cutting its wait for data short leaves its write alone. The
// player's turn holds more than a turn's messages, so that its wait is cut short; and the server is held while the
// newer connection that has it judged arrives and the player's messages follow.
TEST(TcpServer, AConnectionJudgedWhileItsAnswersAreOnTheirWayHasThemAll) {
  Gate gate;
  TcpServer running({.utcNow = gate.Clock(), .limits = {.waitingPeers = 1, .waitingGrace = {}}});
  Peer holder(running.Port());
  holder.NewAccount();
  Peer player(running.Port(), 4096);
  const std::string id = player.NewAccount();
  // The systems on either side hold only a few kilobytes of the answers, so that the server's write of them stays in
  // flight.
  const int kernelBuffer = 4096;
  ASSERT_EQ(setsockopt(player.ServerEnd(), SOL_SOCKET, SO_SNDBUF, &kernelBuffer, sizeof kernelBuffer), 0);
  Bytes requests;
  for (int request = 0; request < 200; ++request) {
    const Bytes frame = Frame(RequestUserInfoT{});
    requests.insert(requests.end(), frame.begin(), frame.end());
  }
  player.Send(requests);
  player.AwaitDelivered();
  running.Inspect([](GameServer&) {});
  Peer other(running.Port());
  EXPECT_EQ(other.LogIn(id).Result, PacketResult::Success);

  Hold(gate, holder);
  Peer newer(running.Port());
  constexpr int kRequests = 4;
  Bytes turn =
      Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20});
  for (int request = 0; request < kRequests; ++request) {
    const Bytes frame = Frame(RequestServerTimeT{});
    turn.insert(turn.end(), frame.begin(), frame.end());
  }
  player.Send(turn);
  player.AwaitDelivered();
  gate.Open();
  // The newer connection is judged after the player, which reads nothing until then, so that its write stays in flight.
  EXPECT_TRUE(newer.AwaitHangUp());

  EXPECT_EQ(player.AwaitLogin().Result, PacketResult::Success);
  for (int request = 0; request < kRequests; ++request) {
    EXPECT_TRUE(player.Await(PacketID::ResponseServerTime)) << "the answer to request " << request;
  }
  EXPECT_EQ(Read<NotifyErrorMsg>(other.Await(PacketID::NotifyErrorMsg).value().Message)->Result(),
            PacketResult::DuplicateLogin);
}

// A connection that the server closes has the answers that are still on their way, and then an end: here one whose
// client reads nothing until then, and whose answers lie with the system or with the server. Every request has been
// handled before anything closes it: the client's system has handed them all over, and Inspect serves all that came.
TEST(TcpServer, AConnectionThatIsClosedHasTheAnswersOnTheirWay) {
  // The client has all the time that it needs: a closing that ends before it has read all, fails.
  const Limits limits{.closingTime = 1h};
  {
    // Newer logins of its account log it out, which it is told, and then close it; its place is free at once.
    TcpServer running({.limits = {.peers = 3, .closingTime = 1h}});
    Peer player(running.Port(), 4096);
    const std::string id = player.NewAccount();
    constexpr int kRequests = 3000;
    player.Send(Repeated(Frame(RequestServerTimeT{}), kRequests));
    player.AwaitDelivered();
    running.Inspect([](GameServer&) {});
    const Peer::End end = player.ServerEndNow();
    std::list<Peer> newer;
    while (newer.size() < 3) EXPECT_EQ(newer.emplace_back(running.Port()).LogIn(id).Result, PacketResult::Success);
    const Peer::Rest rest = player.ReadToEnd();
    EXPECT_EQ(rest.Count(PacketID::ResponseServerTime), kRequests);
    ASSERT_EQ(rest.Count(PacketID::NotifyErrorMsg), 1);
    EXPECT_EQ(Read<NotifyErrorMsg>(rest.messages.back().Message)->Result(), PacketResult::DuplicateLogin);
    EXPECT_FALSE(rest.isReset);
    // What it sends after is let go, and its end closes the server's.
    player.Send(Frame(RequestServerTimeT{}));
    player.EndWriting();
    EXPECT_TRUE(Peer::AwaitClosed(end));
  }
  // The longest waiting of those without an account gives way to idle connections beyond the places.
  TcpServer running({.limits = limits});
  Peer waiting(running.Port(), 4096);
  constexpr int kRequests = 20000;
  waiting.Send(Repeated(Frame(RequestServerTimeT{}), kRequests));
  waiting.AwaitDelivered();
  running.Inspect([](GameServer&) {});
  std::list<Peer> idle;
  while (static_cast<int>(idle.size()) < limits.waitingPeers + 16) idle.emplace_back(running.Port());
  const Peer::Rest rest = waiting.ReadToEnd();
  EXPECT_EQ(rest.Count(PacketID::ResponseServerTime), kRequests);
  EXPECT_FALSE(rest.isReset);
}

// A client that ends its writing has the answers to all that arrived whole before it, then an end. What it sends comes
// in one piece, so it lies whole in the server's socket, with the end behind it.
TEST(TcpServer, AClientThatEndsItsWritingHasAllItsAnswers) {
  TcpServer running({});
  for (const int requests : {1, 2, 3, 4, 5, 8, 50}) {
    Peer player(running.Port());
    player.LogIn("");
    player.Send(Repeated(Frame(RequestServerTimeT{}), requests));
    player.EndWriting();
    const Peer::Rest rest = player.ReadToEnd();
    EXPECT_EQ(rest.Count(PacketID::ResponseServerTime), requests);
    EXPECT_FALSE(rest.isReset) << requests << " requests";
  }
  Peer guest(running.Port());
  Bytes stream = Frame(RequestServerTimeT{});
  const Bytes login = Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20});
  stream.insert(stream.end(), login.begin(), login.end());
  guest.Send(stream);
  guest.EndWriting();
  const Peer::Rest rest = guest.ReadToEnd();
  EXPECT_EQ(rest.Count(PacketID::ResponseServerTime), 1);
  const auto answer = std::ranges::find(rest.messages, PacketID::ResponseLogin, &Packet::ID);
  ASSERT_NE(answer, rest.messages.end());
  EXPECT_EQ(Read<ResponseLogin>(answer->Message)->Result(), PacketResult::Success);
}

// A client that reads none of the answers on their way is reset once it has had its time to. The systems on either side
// hold only a few kilobytes of them, so that the rest waits with the server.
TEST(TcpServer, AnswersThatAreNotReadHoldTheConnectionOnlySoLong) {
  TcpServer running({.limits = {.closingTime = 100ms}});
  Peer player(running.Port(), 4096);
  player.LogIn("");
  const int kernelBuffer = 4096;
  ASSERT_EQ(setsockopt(player.ServerEnd(), SOL_SOCKET, SO_SNDBUF, &kernelBuffer, sizeof kernelBuffer), 0);
  player.Send(Repeated(Frame(RequestServerTimeT{}), 300));
  player.EndWriting();
  EXPECT_TRUE(player.AwaitHangUp());
  EXPECT_TRUE(player.WasReset());
}

// No more connections close after their answers than may be open: beyond those, the one that began closing first is
// reset, however long its time to read them. A client whose connections are dropped one after another while it reads
// nothing could otherwise take up every file descriptor.
TEST(TcpServer, NoMoreCloseAfterTheirAnswersThanMayBeOpen) {
  constexpr int kPeers = 4;
  TcpServer running({.limits = {.peers = kPeers, .waitingPeers = kPeers, .closingTime = 1h}});
  const Bytes tooLong = FullestMessage(PacketID::RequestServerTime, LongestBody(PacketID::RequestServerTime) + 1);
  std::vector<std::unique_ptr<Peer>> peers;
  std::vector<Peer::End> ends;
  for (int i = 0; i < kPeers + 2; ++i) {
    Peer& peer = *peers.emplace_back(std::make_unique<Peer>(running.Port()));
    ASSERT_TRUE(peer.IsServed());
    ends.push_back(peer.ServerEndNow());
    peer.Send(tooLong);
    ASSERT_TRUE(peer.AwaitHangUp()) << i;
  }
  // Their clients have had the end already, so that the reset that follows is not seen as one.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Peer::AwaitClosed(ends[i])) << i;
  for (int i = 2; i < kPeers + 2; ++i) EXPECT_TRUE(ends[i].IsOpen()) << i;
}

// A connection cut off for not reading its answers, on its own or among all, lets them go at once, and is reset. The
// systems on either side hold only a few kilobytes of them, so that the rest waits with the server. Refusals of
// requests before a login are answers too, and cost the server least.
TEST(TcpServer, AnswersThatAreNeverReadAreLetGoAtOnce) {
  for (const Limits limits : {Limits{.unsentBytesPerConnection = 20'000, .closingTime = 1h},
                              Limits{.unsentBytes = 20'000, .closingTime = 1h}}) {
    TcpServer running({.limits = limits});
    Peer greedy(running.Port(), 4096);
    ASSERT_TRUE(greedy.IsServed());
    const int kernelBuffer = 4096;
    ASSERT_EQ(setsockopt(greedy.ServerEnd(), SOL_SOCKET, SO_SNDBUF, &kernelBuffer, sizeof kernelBuffer), 0);
    greedy.Send(Repeated(Frame(RequestServerTimeT{}), 3000));
    EXPECT_TRUE(greedy.AwaitHangUp()) << limits.unsentBytes;
    EXPECT_TRUE(greedy.WasReset()) << limits.unsentBytes;
  }
}

// Two connections of one account, each with many logins queued that log the other out, are each served a turn once
// when the server judges them for a newer connection, not until their logins run out: the player's login that came
// after theirs takes the account, whose stage then tells how many of their reports came first.
TEST(TcpServer, LoginsThatLogOneAnotherOutHoldUpNoOtherPlayer) {
  Gate gate;
  TcpServer running({.utcNow = gate.Clock(), .limits = {.peers = 4, .waitingPeers = 0, .waitingGrace = 1h}});
  Peer holder(running.Port());
  holder.LogIn("");
  Peer first(running.Port());
  const std::string id = first.NewAccount();
  Peer second(running.Port());
  second.LogIn(id);
  Peer player(running.Port());
  player.LogIn("");
  Hold(gate, holder);
  const Peer newer(running.Port());
  constexpr int kLogins = 500;
  for (int turn = 0; turn < 2; ++turn) {
    Peer& peer = turn == 0 ? first : second;
    Bytes stream;
    for (int login = 0; login < kLogins; ++login) {
      for (const Bytes& frame :
           {Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20}),
            Frame(RequestC2SGold_StageT{.Stage = 2 + 2 * login + turn, .Gold = "1"})}) {
        stream.insert(stream.end(), frame.begin(), frame.end());
      }
    }
    peer.Send(stream);
    peer.AwaitDelivered();
  }
  player.SendLogin(id);
  player.AwaitDelivered();
  gate.Open();

  const ResponseLoginT login = player.AwaitLogin();
  ASSERT_EQ(login.Result, PacketResult::Success);
  EXPECT_LT(login.UserBaseInfo->Stage, kLogins) << "the stage of the last report served before the player's login";
}

// One account logged in on 65 connections, then on each in turn as fast as they answer, keeps its newest connection
// and the one that it logged out last; a new player logs in beside it.
TEST(TcpServer, OneAccountLoggedInOnManyConnectionsInTurnKeepsNoOneOut) {
  TcpServer running({});
  std::list<Peer> account;
  const std::string id = account.emplace_back(running.Port()).NewAccount();
  while (account.size() < 65) ASSERT_EQ(account.emplace_back(running.Port()).LogIn(id).Result, PacketResult::Success);
  std::atomic<bool> isOver = false;
  {
    const std::jthread rotation([&] {
      const Bytes login =
          Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20});
      while (!isOver) {
        for (Peer& connection : account) {
          if (isOver) return;
          connection.Send(login);
          connection.AwaitLogin();
        }
      }
    });
    Peer player(running.Port());
    EXPECT_EQ(player.LogIn("").Result, PacketResult::Success);
    isOver = true;
  }
  // All asked at once, so that a server which leaves those that it dropped open fails the test within one patience,
  // not one for each.
  std::vector<std::future<bool>> served;
  for (Peer& connection : account) {
    served.push_back(std::async(std::launch::async, [&connection] { return connection.IsServed(); }));
  }
  EXPECT_EQ(std::ranges::count_if(served, [](std::future<bool>& each) { return each.get(); }), 2);
}

// Connections opened as fast as one client can, more than may be open, each with nothing sent, part of a frame's head,
// or a head and part of its body, keep no login out.
TEST(TcpServer, IdleConnectionsKeepNoLoginOut) {
  const Bytes login = Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20});
  for (const size_t sent : {0, 3, 9}) {
    const Limits limits{.peers = 64, .waitingPeers = 4};
    TcpServer running({.limits = limits});
    std::list<Peer> idle;
    while (static_cast<int>(idle.size()) < 6 * limits.peers)
      idle.emplace_back(running.Port()).Send(std::span(login).first(sent));
    Peer player(running.Port());
    EXPECT_EQ(player.LogIn("").Result, PacketResult::Success) << sent << " bytes sent on each idle connection";
  }
}

// Every connection is taken in at once: a newer one beyond the places logs in, while the one whose login is still on
// its way keeps its place for its grace.
TEST(TcpServer, AConnectionWithoutAnAccountKeepsItsPlaceForItsGrace) {
  TcpServer running({.limits = {.waitingPeers = 1, .waitingGrace = 1h}});
  Peer slow(running.Port());
  EXPECT_TRUE(slow.IsServed());
  Peer next(running.Port());
  // The system finishes a connection on its own time, after the connect returns: the requests go once the newer
  // connection is in the accept queue, or taken in already. The server comes to what arrived in that order. Yet the
  // system counts a connection in its queue a moment before it wakes the server for it, so a request sent at once may
  // be woken for first; by the answer to a second one, the server has been woken for both. So it has taken the newer
  // one in, and the system's queue holds nothing.
  const AcceptQueue queue(running.Port());
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (queue.Length() == 0 && next.TakenInAs() < 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  EXPECT_TRUE(slow.IsServed());
  EXPECT_TRUE(slow.IsServed());
  ASSERT_EQ(queue.Length(), 0) << "left in the listen backlog beyond the places";
  EXPECT_EQ(next.LogIn("").Result, PacketResult::Success) << "taken in at once beyond the places";
  EXPECT_EQ(slow.LogIn("").Result, PacketResult::Success);
}

// Of each kind, the first line of an interval on the server's clock is written whole and the others counted. The count
// is written once the interval is over, though nothing follows: the server's clock stands still meanwhile, so however
// long anything takes, the count holds all.
TEST(TcpServer, AFloodOfRefusalsIsCountedInTheLog) {
  std::atomic<int> seconds = 0;
  const ServerLog log;
  {
    TcpServer running(
        {.utcNow = [&seconds] { return DateTime(2026, 3, 2).AddSeconds(seconds); }, .limits = {.peers = 1}});
    Peer player(running.Port());
    player.LogIn("");
    // Stops at the first that is not closed, which has failed the test already.
    const auto refuse = [&](int peers) {
      for (int peer = 0; peer < peers; ++peer) {
        if (!Peer(running.Port()).AwaitHangUp()) return false;
      }
      return true;
    };
    ASSERT_TRUE(refuse(1));
    seconds = 9;
    ASSERT_TRUE(refuse(3));
    seconds = 10;
    EXPECT_TRUE(log.Await("refused 3 connections while 1 was open in the last 10 s\n")) << log.Text();
    ASSERT_TRUE(refuse(3));
  }
  const std::string text = log.Text();
  EXPECT_EQ(std::ranges::count(text, '\n'), 4) << text;
  EXPECT_THAT(text, testing::HasSubstr("refused 2 connections while 1 was open in the last 1 s\n"));
}

// A count of the lines that requests cause is written once it is due on the server's clock, without waiting out what
// the timer was set for while the clock stood still: the first request that finds it due wakes the timer at once. The
// server comes back to its timers before it serves a third request from a client that waits for each answer.
TEST(TcpServer, ACountIsWrittenOnceItIsDue) {
  std::atomic<int> seconds = 0;
  const ServerLog log;
  TcpServer running({.utcNow = [&seconds] { return DateTime(2026, 3, 2).AddSeconds(seconds); }});
  Peer player(running.Port());
  for (int made = 0; made <= Limits{}.newAccountsPerConnection + 1; ++made) player.LogIn("");
  seconds = 10;
  for (int request = 0; request < 3; ++request) EXPECT_TRUE(player.IsServed());
  EXPECT_THAT(log.Text(),
              testing::HasSubstr("refused 1 new accounts to connections that had made 3 already in the last 10 s\n"));
}

TEST(TcpServer, UnfinishedMessagesHoldOnlySoMuchInAll) {
  constexpr PacketID kLargest = PacketID::RequestOpenPost;
  TcpServer running({.limits = {.partialBytes = LongestBody(kLargest) / 2}});
  Peer player(running.Port());
  player.LogIn("");
  Peer modest(running.Port());
  const Bytes login = Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20});
  modest.Send(std::span(login).first(login.size() - 1));

  // Sends all but the last byte of the longest message that any kind allows, which passes the bound of all together.
  Peer greedy(running.Port());
  const Bytes longest = FullestMessage(kLargest, LongestBody(kLargest));
  greedy.Send(std::span(longest).first(longest.size() - 1));
  EXPECT_FALSE(greedy.Await(PacketID::ResponseLogin));

  modest.Send(std::span(login).last(1));
  EXPECT_TRUE(modest.Await(PacketID::ResponseLogin));
  EXPECT_TRUE(player.IsServed());
}

// Answers of about 7 MB, less than one connection may leave unread. The systems on either side take up only a few
// kilobytes of them, so that the bound of all together is passed within a few dozen answers, however slowly the server
// comes to each.
TEST(TcpServer, UnreadAnswersHoldOnlySoMuchInAll) {
  TcpServer running({.limits = {.unsentBytes = 100'000}});
  Peer player(running.Port());
  player.LogIn("");
  Peer greedy(running.Port(), 4096);
  greedy.LogIn("");
  const int kernelBuffer = 4096;
  ASSERT_EQ(setsockopt(greedy.ServerEnd(), SOL_SOCKET, SO_SNDBUF, &kernelBuffer, sizeof kernelBuffer), 0);
  Bytes requests;
  for (int request = 0; request < 3000; ++request) {
    const Bytes frame = Frame(RequestUserInfoT{});
    requests.insert(requests.end(), frame.begin(), frame.end());
  }
  greedy.Send(requests);
  // Reading nothing until then, so that the answers pile up past the bound whatever the speed of either side.
  EXPECT_TRUE(greedy.AwaitHangUp());
  EXPECT_FALSE(greedy.Await(PacketID::None));
  EXPECT_TRUE(player.IsServed());
}

// The requests are held on the server's thread until the client has gone, so that nearly all of them remain.
TEST(TcpServer, DropsWhatAClientThatLeftStillAsked) {
  Gate gate;
  TcpServer running({.utcNow = gate.Clock(), .limits = {.peers = 1}});
  Peer leaving(running.Port());
  leaving.LogIn("");
  constexpr int kRequests = 1000;
  Bytes requests;
  for (int request = 0; request < kRequests; ++request) {
    const Bytes frame = Frame(RequestServerTimeT{});
    requests.insert(requests.end(), frame.begin(), frame.end());
  }
  Hold(gate, leaving, requests);
  leaving.AwaitDelivered();
  const int before = gate.Handled();
  leaving.Leave();
  gate.Open();

  // Only one connection may be open, so one that is served shows that the server has closed the other.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!Peer(running.Port()).IsServed()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the server keeps the connection of a client that left";
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_LT(gate.Handled() - before, kRequests / 2) << "requests handled after the client left";
}

// A client that waits for each answer has it as soon as it is written, not once the system has had the client's
// acknowledgement of the one before, which the client's system may hold back for a while.
TEST(TcpServer, AnswersLeaveWithoutWaitingForTheLastToBeAcknowledged) {
  TcpServer running({});
  Peer player(running.Port());
  EXPECT_TRUE(player.IsServed());
  int noDelay = 0;
  socklen_t size = sizeof noDelay;
  ASSERT_EQ(getsockopt(player.ServerEnd(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
  EXPECT_EQ(noDelay, 1);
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
    ASSERT_EQ(login.Result, PacketResult::Success) << "life " << life;
    id = login.Account->UID;
    EXPECT_GE(login.UserBaseInfo->Stage, answered);

    // Each life answers a report before the kill, so that the next has something to keep however slow this one is.
    const auto report = [&] {
      peer.Send(Frame(RequestC2SGold_StageT{.Stage = answered + 1, .Gold = "1"}));
      return peer.Await(PacketID::ResponseC2SGold_Stage).has_value();
    };
    ASSERT_TRUE(report());
    ++answered;
    const std::jthread killer([pid, delay = random.Next(1'000, 80'000)] {
      usleep(delay);
      kill(pid, SIGKILL);
    });
    while (report()) ++answered;
  }
}

}  // namespace
}  // namespace server
