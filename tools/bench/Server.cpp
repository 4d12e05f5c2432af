// How long a player's login waits on the server beside a client that sends requests as fast as it can, beside idle
// connections opened as fast as one client can, and beside one account logged in on many connections in turn; how
// long a player's request waits beside that account and beside a client that sends the largest message of every
// kind, all on the accounts' file as the server keeps it. The server takes every connection in, serves its
// connections in turn, lets those without an account give way after a short grace, and reads no message longer than
// any of its kind, so the waits must stay short. And whether a burst of logins, as a restarted server's players
// bring, all come in.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "protocol/Account_generated.h"
#include "protocol/Messages.h"
#include "protocol/ReceiveBuffer.h"
#include "protocol/Stage_generated.h"
#include "server/MessageBounds.h"
#include "server/TcpServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace NetCommon;

constexpr double kMostLoginSeconds = 0.5;
constexpr double kMostRequestSeconds = 0.02;
constexpr int kRequestsPerSend = 500;
constexpr int kBurst = 500;

// A bare client on a blocking socket.
class Client {
 public:
  explicit Client(int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    m_IsOpen = connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { close(m_Socket); }

  bool Send(const std::vector<uint8_t>& bytes) {
    return m_IsOpen && send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // Reads until a message of that kind has come, or the connection has ended.
  std::optional<Packet> Await(PacketID id) {
    std::array<uint8_t, 16384> chunk;
    while (m_IsOpen) {
      while (m_Received.HavePacket()) {
        if (Packet packet = m_Received.TakePacket(); packet.ID == id) return packet;
      }
      const ssize_t size = recv(m_Socket, chunk.data(), chunk.size(), 0);
      if (size <= 0) return std::nullopt;
      m_Received.DataReceive({chunk.data(), static_cast<size_t>(size)});
    }
    return std::nullopt;
  }

  // The account's identifier; nothing when the login is not answered. An empty one makes a new account.
  std::optional<std::string> LogIn(const std::string& id = "") {
    if (!Send(
            Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20})))
      return std::nullopt;
    const std::optional<Packet> answer = Await(PacketID::ResponseLogin);
    const ResponseLogin* login = answer ? Read<ResponseLogin>(answer->Message) : nullptr;
    if (!login || login->Result() != PacketResult::Success) return std::nullopt;
    return login->Account()->UID()->str();
  }

  void Leave() { shutdown(m_Socket, SHUT_RDWR); }

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  bool m_IsOpen = false;
  ReceiveBuffer m_Received;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void ReportWaits(benchmark::State& state, std::vector<double> waits) {
  std::ranges::sort(waits);
  state.counters["median_s"] = waits[waits.size() / 2];
  state.counters["worst_s"] = waits.back();
}

bool AskTheTime(Client& player) {
  return player.Send(Frame(RequestServerTimeT{})) && player.Await(PacketID::ResponseServerTime).has_value();
}

// Times `ask` at each iteration, and reports the median and the worst wait; fails with `tooLong` when one waits over
// `most` seconds, and when `ask` says that its answer did not come.
void TimeWaits(benchmark::State& state, const std::function<bool()>& ask, double most, const char* tooLong) {
  std::vector<double> waits;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!ask()) return state.SkipWithError("a request was not answered");
    waits.push_back(SecondsSince(start));
    state.SetIterationTime(waits.back());
  }
  ReportWaits(state, waits);
  if (std::ranges::max(waits) > most) state.SkipWithError(tooLong);
}

// Times a new player's login at each iteration.
void TimeLogins(benchmark::State& state, int port, const char* tooLong) {
  const auto logIn = [port] { return Client(port).LogIn().has_value(); };
  TimeWaits(state, logIn, kMostLoginSeconds, tooLong);
}

void LoginBesideAFlood(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  Client flood(running.Port());
  if (!flood.LogIn()) return state.SkipWithError("the flooding client cannot log in");

  std::vector<uint8_t> requests;
  for (int stage = 2; stage < 2 + kRequestsPerSend; ++stage) {
    const std::vector<uint8_t> frame = Frame(RequestC2SGold_StageT{.Stage = stage, .Gold = "1"});
    requests.insert(requests.end(), frame.begin(), frame.end());
  }
  std::atomic<bool> isOver = false;
  std::atomic<int> sends = 0;
  std::jthread sending([&] {
    while (!isOver && flood.Send(requests)) ++sends;
  });
  // Reads the answers, so that the server goes on serving the flood.
  std::jthread reading([&] { flood.Await(PacketID::None); });
  while (sends < 2) std::this_thread::yield();

  TimeLogins(state, running.Port(), "a login waited over half a second beside a flood");
  isOver = true;
  flood.Leave();
  sending.join();
  reading.join();
  state.counters["flood_requests_sent"] = sends * kRequestsPerSend;
}
BENCHMARK(LoginBesideAFlood)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Connections opened as fast as one client can, each with `sent` bytes of a login: none, part of a frame's head, or
// with `trickle` one more byte a second. The client keeps the newest few thousand open, until the flood goes.
class IdleFlood {
 public:
  IdleFlood(int port, size_t sent, bool trickle)
      : m_Opening([this, port, sent, trickle](const std::stop_token& stop) {
          const std::vector<uint8_t> login =
              Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20});
          std::list<std::pair<Client, size_t>> idle;
          Clock::time_point nextByte = Clock::now() + std::chrono::seconds(1);
          while (!stop.stop_requested()) {
            idle.emplace_back(std::piecewise_construct, std::forward_as_tuple(port), std::forward_as_tuple(sent));
            idle.back().first.Send({login.begin(), login.begin() + sent});
            ++m_Opened;
            if (Count(idle) > kKept) idle.pop_front();
            if (!trickle || Clock::now() < nextByte) continue;
            nextByte += std::chrono::seconds(1);
            for (auto& [client, next] : idle) {
              if (next < login.size()) client.Send({login.begin() + next, login.begin() + next + 1});
              ++next;
            }
          }
        }) {
    while (m_Opened < kKept) std::this_thread::yield();
  }

  int Opened() const { return m_Opened; }

 private:
  static constexpr int kKept = 2000;
  std::atomic<int> m_Opened = 0;
  std::jthread m_Opening;
};

void LoginBesideIdleConnections(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  const Clock::time_point start = Clock::now();
  const IdleFlood flood(running.Port(), static_cast<size_t>(state.range(0)), state.range(1) != 0);
  TimeLogins(state, running.Port(), "a login waited over half a second beside idle connections");
  state.counters["idle_per_s"] = flood.Opened() / SecondsSince(start);
}
BENCHMARK(LoginBesideIdleConnections)
    ->ArgNames({"sent", "trickle"})
    ->Args({0, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// One account logged in on many connections, and then on each in turn, as fast as the logins are answered, until the
// rotation goes; a connection that the server closes is opened again.
class Rotation {
 public:
  Rotation(int port, int connections)
      : m_Turning([this, port, connections](const std::stop_token& stop) {
          std::vector<std::unique_ptr<Client>> account;
          std::string id;
          while (!stop.stop_requested()) {
            for (int turn = 0; turn < connections && !stop.stop_requested(); ++turn) {
              if (turn == Count(account)) account.push_back(std::make_unique<Client>(port));
              std::optional<std::string> login = account[turn]->LogIn(id);
              if (!login) {
                account[turn] = std::make_unique<Client>(port);
                login = account[turn]->LogIn(id);
              }
              if (!login) continue;
              id = *login;
              ++m_Logins;
            }
          }
        }) {
    while (m_Logins < connections) std::this_thread::yield();
  }

  int Logins() const { return m_Logins; }

 private:
  std::atomic<int> m_Logins = 0;
  std::jthread m_Turning;
};
constexpr int kRotated = 500;

void LoginBesideARotatedAccount(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  const Rotation rotation(running.Port(), kRotated);
  TimeLogins(state, running.Port(), "a login waited over half a second beside an account logged in in turn");
  state.counters["rotated_logins"] = rotation.Logins();
}
BENCHMARK(LoginBesideARotatedAccount)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void RequestsBesideARotatedAccount(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  Client player(running.Port());
  if (!player.LogIn()) return state.SkipWithError("the player cannot log in");
  const Rotation rotation(running.Port(), kRotated);
  TimeWaits(
      state, [&] { return AskTheTime(player); }, kMostRequestSeconds,
      "a request waited over 20 ms beside an account logged in in turn");
  state.counters["rotated_logins"] = rotation.Logins();
}
BENCHMARK(RequestsBesideARotatedAccount)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// The largest message of every kind that a client sends: the fullest of its kind, filled up to the bound of its kind.
// The fullest login names no account and logs the connection out, so it comes last, and the connection's own login
// follows.
std::vector<std::vector<uint8_t>> LargestOfEveryKind(const std::string& id) {
  std::vector<std::vector<uint8_t>> messages;
  for (const PacketID kind : EnumValuesPacketID()) {
    if (kind != PacketID::None && kind != PacketID::RequestLogin && !IsResponse(kind)) {
      messages.push_back(server::FullestMessage(kind, server::LongestBody(kind)));
    }
  }
  messages.push_back(server::FullestMessage(PacketID::RequestLogin, server::LongestBody(PacketID::RequestLogin)));
  messages.push_back(
      Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20}));
  return messages;
}

// One connection sends those, one after another, each once the last is answered, so that each wait of the player's
// shows what one of them costs the others.
void RequestsBesideTheLargestMessages(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  Client heavy(running.Port());
  const std::optional<std::string> id = heavy.LogIn();
  Client player(running.Port());
  if (!id || !player.LogIn()) return state.SkipWithError("the clients cannot log in");

  const std::vector<std::vector<uint8_t>> messages = LargestOfEveryKind(*id);
  std::atomic<bool> isOver = false;
  std::atomic<int> sent = 0;
  std::jthread sending([&] {
    while (!isOver) {
      for (const std::vector<uint8_t>& message : messages) {
        const auto kind = static_cast<PacketID>(Util::FramePacketId(message));
        if (!heavy.Send(message)) return;
        if (IsAnswered(kind) && !heavy.Await(ResponseOf(kind))) return;
        ++sent;
      }
    }
  });
  while (sent < static_cast<int>(messages.size())) std::this_thread::yield();

  TimeWaits(
      state, [&] { return AskTheTime(player); }, kMostRequestSeconds,
      "a request waited over 20 ms beside the largest messages");
  isOver = true;
  heavy.Leave();
  sending.join();
  state.counters["largest_messages_sent"] = sent.load();
}
BENCHMARK(RequestsBesideTheLargestMessages)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// Clients that connect together and then send their logins at once, each for a new account. Each login is timed from
// its sending; all must be answered at the first try.
void BurstOfLogins(benchmark::State& state) {
  std::vector<double> waits;
  int refused = 0;
  for (auto _ : state) {
    const Files::TemporaryFolder folder;
    const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
    std::vector<double> burst(kBurst, -1);
    std::latch ready(kBurst);
    {
      std::vector<std::jthread> clients;
      for (double& wait : burst) {
        clients.emplace_back([&ready, &wait, port = running.Port()] {
          Client client(port);
          ready.arrive_and_wait();
          const Clock::time_point start = Clock::now();
          if (client.LogIn()) wait = SecondsSince(start);
        });
      }
    }
    refused += static_cast<int>(std::ranges::count(burst, -1));
    std::erase(burst, -1);
    if (!burst.empty()) state.SetIterationTime(std::ranges::max(burst));
    waits.insert(waits.end(), burst.begin(), burst.end());
  }
  state.counters["logged_in"] = static_cast<double>(waits.size());
  state.counters["turned_away"] = refused;
  if (!waits.empty()) ReportWaits(state, waits);
  if (refused > 0) {
    state.SkipWithError(
        Format("{0} of {1} logins of the burst were turned away", refused, refused + Count(waits)).c_str());
  }
}
BENCHMARK(BurstOfLogins)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
