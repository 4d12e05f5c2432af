// How long a player's login waits on the server beside a client that sends requests as fast as it can, and beside one
// account that is logged in on as many connections as the server takes, and how long a player's request waits beside
// a client that sends the largest message of every kind, all on the accounts' file as the server keeps it. The server
// serves its connections in turn, a connection that a newer login logged out gives way to a new one, and no message
// longer than any of its kind is read, so the waits must stay short. And whether a burst of logins, as a restarted
// server's players bring, all come in.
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
#include <optional>
#include <string>
#include <thread>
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
  if (waits.back() > most) state.SkipWithError(tooLong);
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

void LoginBesideOneAccountOnEveryConnection(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  std::list<Client> account;
  const std::optional<std::string> id = account.emplace_back(running.Port()).LogIn();
  if (!id) return state.SkipWithError("the account cannot be made");
  while (static_cast<int>(account.size()) < server::Limits{}.peers) {
    if (!account.emplace_back(running.Port()).LogIn(*id)) return state.SkipWithError("the account cannot log in");
  }

  state.counters["account_connections"] = static_cast<double>(account.size());
  TimeLogins(state, running.Port(), "a login waited over half a second");
}
BENCHMARK(LoginBesideOneAccountOnEveryConnection)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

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

  const auto askTheTime = [&] {
    return player.Send(Frame(RequestServerTimeT{})) && player.Await(PacketID::ResponseServerTime).has_value();
  };
  TimeWaits(state, askTheTime, kMostRequestSeconds, "a request waited over 20 ms beside the largest messages");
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
