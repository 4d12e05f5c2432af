// How long a player's login waits on the server beside a client that sends requests as fast as it can, beside idle
// connections opened as fast as one client can, whether it waits for each connect or not, and beside one account
// logged in on many connections in turn; how long a player's request waits beside that account, beside those
// connects and beside a client that sends the largest message of every kind, all on the accounts' file as the server
// keeps it (which the bench puts in memory, see Main.cpp). The server takes every connection in, serves its connections
// in turn, lets those without an account give way after a short grace, and reads no message longer than any of its
// kind, so the waits must stay short. Whether a burst of logins, as a restarted server's players bring, all come in.
// And what the server spends on each connection that it takes in beside such a flood, against a loop that does nothing
// but take connections in.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>
// Asio needs <utility> before it.
#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <limits>
#include <list>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "bench/AcceptQueue.h"
#include "bench/Rounds.h"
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
using bench::kRounds;
using bench::Median;

constexpr int kRequestsPerSend = 500;
constexpr int kBurst = 500;
constexpr int kLogins = 100;
constexpr int kRequests = 2000;

// A guest's login, as the game sends it. An empty identifier makes a new account.
std::vector<uint8_t> GuestLogin(const std::string& id = "") {
  return Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = id, .Version = 20});
}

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
    if (!Send(GuestLogin(id))) return std::nullopt;
    const std::optional<Packet> answer = Await(PacketID::ResponseLogin);
    const ResponseLogin* login = answer ? Read<ResponseLogin>(answer->Message) : nullptr;
    if (!login || login->Result() != PacketResult::Success) return std::nullopt;
    return login->Account()->UID()->str();
  }

  // Whether the connection was made and has ended since, with nothing sent.
  bool AwaitEnd() { return m_IsOpen && !Await(PacketID::None); }

  void Leave() { shutdown(m_Socket, SHUT_RDWR); }

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  bool m_IsOpen = false;
  ReceiveBuffer m_Received;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// To a tenth, for a message.
double Milliseconds(double seconds) {
  return std::round(seconds * 1e4) / 10;
}

bool AskTheTime(Client& player) {
  return player.Send(Frame(RequestServerTimeT{})) && player.Await(PacketID::ResponseServerTime).has_value();
}

// At most this long at the median and at worst, in seconds.
struct Bounds {
  double median = std::numeric_limits<double>::infinity();
  double worst = std::numeric_limits<double>::infinity();
};
constexpr Bounds kMostLogin{.worst = 0.5};
constexpr Bounds kMostRequest{.worst = 0.02};

// Times `ask` at each iteration, and reports the median and the worst wait of all, and those of the rounds that the
// bounds hold; fails with `tooLong` when a bound is passed, and when `ask` says that its answer did not come.
void TimeWaits(benchmark::State& state, const std::function<bool()>& ask, Bounds most, const char* tooLong,
               const std::function<std::string()>& more = {}) {
  std::vector<double> waits;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!ask()) return state.SkipWithError("a request was not answered");
    waits.push_back(SecondsSince(start));
    state.SetIterationTime(waits.back());
  }
  const bench::Waits rounds = bench::OfRounds(waits);
  state.counters["median_s"] = Median(waits);
  state.counters["worst_s"] = std::ranges::max(waits);
  state.counters["rounds_median_s"] = rounds.median;
  state.counters["rounds_worst_s"] = rounds.worst;
  if (rounds.median > most.median || rounds.worst > most.worst) {
    state.SkipWithError(Format("{0} (rounds' median {1} ms, their worst {2} ms{3})", tooLong,
                               Milliseconds(rounds.median), Milliseconds(rounds.worst), more ? more() : "")
                            .c_str());
  }
}

// Times a new player's login at each iteration.
void TimeLogins(benchmark::State& state, int port, Bounds most, const char* tooLong,
                const std::function<std::string()>& more = {}) {
  const auto logIn = [port] { return Client(port).LogIn().has_value(); };
  TimeWaits(state, logIn, most, tooLong, more);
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

  TimeLogins(state, running.Port(), kMostLogin, "a login waited over half a second beside a flood");
  isOver = true;
  flood.Leave();
  sending.join();
  reading.join();
  state.counters["flood_requests_sent"] = sends * kRequestsPerSend;
}
BENCHMARK(LoginBesideAFlood)->UseManualTime()->Iterations(kLogins)->Unit(benchmark::kMillisecond);

// Connections opened as fast as one client can, each with `sent` bytes of a login: none, part of a frame's head, or
// with `trickle` one more byte a second. The client keeps the newest few thousand open, until the flood goes.
class IdleFlood {
 public:
  IdleFlood(int port, size_t sent, bool trickle)
      : m_Opening([this, port, sent, trickle](const std::stop_token& stop) {
          const std::vector<uint8_t> login = GuestLogin();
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
  TimeLogins(state, running.Port(), kMostLogin, "a login waited over half a second beside idle connections");
  state.counters["idle_per_s"] = flood.Opened() / SecondsSince(start);
}
BENCHMARK(LoginBesideIdleConnections)
    ->ArgNames({"sent", "trickle"})
    ->Args({0, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(kLogins)
    ->Unit(benchmark::kMillisecond);

// Connections opened as fast as one thread can, by connects that it does not wait for. Each is sent `sent` bytes of a
// login once it is up and, with `trickle`, one more every second. The thread keeps the newest thousands and resets
// the older ones, which leaves none of its ports waiting. It holds back only while the accept queue is half full, so
// that the queue never overflows: every connection that it opened has then been taken in by the server or still
// waits in the queue, and Accepted counts the first exactly. At full speed it never holds back, as a hostile client
// would not, and closes the older ones as such a client would: the queue may then overflow, and Accepted is not known.
class ConnectFlood {
 public:
  enum class Pace { HoldsBack, FullSpeed };

  ConnectFlood(int port, size_t sent, bool trickle, Pace pace = Pace::HoldsBack)
      : m_Queue(port),
        m_Pace(pace),
        m_Opening([this, port, sent, trickle](const std::stop_token& stop) { Flood(stop, port, sent, trickle); }) {
    const Clock::time_point start = Clock::now();
    while (m_Opened < static_cast<int>(kKept) && SecondsSince(start) < kMostSecondsToStart) std::this_thread::yield();
  }

  int Opened() const { return m_Opened; }
  int Accepted() const { return m_Opened - m_Queue.Length(); }

  // How fast it opens connections, and how fast the server takes them in, since it started; as counters and in words.
  void Report(benchmark::State& state) const {
    state.counters["opened_per_s"] = m_Opened / SecondsSince(m_Start);
    if (m_Pace == Pace::HoldsBack) state.counters["accepted_per_s"] = Accepted() / SecondsSince(m_Start);
  }
  std::string Rates() const {
    const std::string opened = ToGrouped(std::lround(m_Opened / SecondsSince(m_Start)));
    if (m_Pace == Pace::FullSpeed) return Format(", {0} connects a second", opened);
    return Format(", {0} connects a second, {1} taken in", opened,
                  ToGrouped(std::lround(Accepted() / SecondsSince(m_Start))));
  }

 private:
  // Well beyond the server's places and half the queue, so that the server takes in connections that are still open.
  static constexpr size_t kKept = 6000;
  static constexpr int kOpensBetweenLooks = 16;
  static constexpr double kMostSecondsToStart = 10;

  struct Idle {
    int socket;
    size_t sent;
    size_t due;
  };

  void Flood(const std::stop_token& stop, int port, size_t sent, bool trickle) {
    const std::vector<uint8_t> login = GuestLogin();
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // Without the queue's room to go by, it never holds back.
    const int mostQueued =
        m_Pace == Pace::HoldsBack && m_Queue.Room() > 0 ? m_Queue.Room() / 2 : std::numeric_limits<int>::max();
    std::deque<Idle> idle;
    size_t owing = 0;  // the first of `idle` that may not have been sent all that is due
    int untilLook = 0;
    Clock::time_point nextByte = Clock::now() + std::chrono::seconds(1);
    while (!stop.stop_requested()) {
      if (untilLook == 0) untilLook = m_Queue.Length() < mostQueued ? kOpensBetweenLooks : 0;
      if (untilLook > 0) {
        --untilLook;
        Open(address, sent, idle, owing);
      }
      owing = SendDue(login, idle, owing);
      if (!trickle || Clock::now() < nextByte) continue;
      nextByte += std::chrono::seconds(1);
      for (Idle& connection : idle) connection.due = std::min(connection.due + 1, login.size());
      owing = 0;
    }
    for (const Idle& connection : idle) Reset(connection.socket);
  }

  void Open(const sockaddr_in& address, size_t sent, std::deque<Idle>& idle, size_t& owing) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) return;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
      close(socket);
      return;
    }
    idle.push_back({socket, 0, sent});
    ++m_Opened;
    if (idle.size() <= kKept) return;
    if (m_Pace == Pace::HoldsBack) {
      Reset(idle.front().socket);
    } else {
      close(idle.front().socket);
    }
    idle.pop_front();
    if (owing > 0) --owing;
  }

  // Sends what is due to each connection from `owing` on, as far as one that is not up yet; returns that one.
  static size_t SendDue(const std::vector<uint8_t>& login, std::deque<Idle>& idle, size_t owing) {
    for (; owing < idle.size(); ++owing) {
      Idle& connection = idle[owing];
      if (connection.sent >= connection.due) continue;
      const ssize_t size = send(connection.socket, login.data() + connection.sent, connection.due - connection.sent,
                                MSG_NOSIGNAL | MSG_DONTWAIT);
      if (size < 0 && (errno == EAGAIN || errno == ENOTCONN)) break;
      // One that the server has closed is owed nothing more.
      connection.sent = size < 0 ? connection.due : connection.sent + static_cast<size_t>(size);
      if (connection.sent < connection.due) break;
    }
    return owing;
  }

  static void Reset(int socket) {
    const linger now{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(socket);
  }

  const AcceptQueue m_Queue;
  const Pace m_Pace;
  const Clock::time_point m_Start = Clock::now();
  std::atomic<int> m_Opened = 0;
  std::jthread m_Opening;
};

// The rows beside a flood of connects, one for each kind of flood: nothing sent, half a frame head, a byte a second.
void ConnectFloodKinds(benchmark::internal::Benchmark* row) {
  row->ArgNames({"sent", "trickle"})->Args({0, 0})->Args({4, 0})->Args({1, 1});
}

constexpr Bounds kMostLoginBesideConnects{.median = 0.01, .worst = 0.1};

void LoginBesideAConnectFlood(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  const ConnectFlood flood(running.Port(), static_cast<size_t>(state.range(0)), state.range(1) != 0);
  TimeLogins(state, running.Port(), kMostLoginBesideConnects,
             "a login waited over 10 ms at the median or 100 ms at worst beside a flood of connects",
             [&flood] { return flood.Rates(); });
  flood.Report(state);
}
BENCHMARK(LoginBesideAConnectFlood)
    ->Apply(ConnectFloodKinds)
    ->UseManualTime()
    ->Iterations(kLogins)
    ->Unit(benchmark::kMillisecond);

void RequestsBesideAConnectFlood(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  Client player(running.Port());
  if (!player.LogIn()) return state.SkipWithError("the player cannot log in");
  const ConnectFlood flood(running.Port(), static_cast<size_t>(state.range(0)), state.range(1) != 0);
  TimeWaits(
      state, [&] { return AskTheTime(player); }, kMostRequest, "a request waited over 20 ms beside a flood of connects",
      [&flood] { return flood.Rates(); });
  flood.Report(state);
}
BENCHMARK(RequestsBesideAConnectFlood)
    ->Apply(ConnectFloodKinds)
    ->UseManualTime()
    ->Iterations(kRequests)
    ->Unit(benchmark::kMillisecond);

void RequestsBesideAFullConnectFlood(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  Client player(running.Port());
  if (!player.LogIn()) return state.SkipWithError("the player cannot log in");
  const ConnectFlood flood(running.Port(), 0, false, ConnectFlood::Pace::FullSpeed);
  TimeWaits(
      state, [&] { return AskTheTime(player); }, kMostRequest,
      "a request waited over 20 ms beside a flood of connects at full speed", [&flood] { return flood.Rates(); });
  flood.Report(state);
}
BENCHMARK(RequestsBesideAFullConnectFlood)->UseManualTime()->Iterations(kRequests)->Unit(benchmark::kMillisecond);

// Takes connections in and closes them at once, and does nothing else, on the same loop of events as the server: the
// least that taking one in there costs.
class BareAccepts {
 public:
  BareAccepts() {
    m_Port = m_Acceptor.local_endpoint().port();
    Accept();
    m_Taking = std::jthread([this] {
      m_Thread = gettid();
      m_Io.run();
    });
    while (m_Thread == 0) std::this_thread::yield();
  }

  ~BareAccepts() {
    m_Io.stop();
    m_Taking.join();
  }

  int Port() const { return m_Port; }
  pid_t Thread() const { return m_Thread; }

 private:
  // The socket closes as the handler ends.
  void Accept() {
    m_Acceptor.async_accept([this](asio::error_code, asio::ip::tcp::socket) { Accept(); });
  }

  asio::io_context m_Io;
  asio::ip::tcp::acceptor m_Acceptor{m_Io, {asio::ip::address_v4::loopback(), 0}};
  int m_Port = 0;
  std::atomic<pid_t> m_Thread = 0;
  std::jthread m_Taking;
};

std::vector<pid_t> ThreadsOfThisProcess() {
  std::vector<pid_t> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    threads.push_back(std::stoi(entry.path().filename()));
  }
  std::ranges::sort(threads);
  return threads;
}

// The time that those threads have spent on a processor so far, in seconds.
double ProcessorSeconds(const std::vector<pid_t>& threads) {
  double nanoseconds = 0;
  for (const pid_t thread : threads) {
    std::ifstream stats(Format("/proc/self/task/{0}/schedstat", thread));
    double onProcessor = 0;
    stats >> onProcessor;
    nanoseconds += onProcessor;
  }
  return nanoseconds / 1e9;
}

// The processor seconds that `threads` spend on each connection that they take in at `port` beside a flood.
double SecondsPerAccept(int port, const std::vector<pid_t>& threads, size_t sent, bool trickle) {
  constexpr auto kSpan = std::chrono::milliseconds(500);
  const ConnectFlood flood(port, sent, trickle);
  const double before = ProcessorSeconds(threads);
  const int acceptedBefore = flood.Accepted();
  std::this_thread::sleep_for(kSpan);
  const int accepted = flood.Accepted() - acceptedBefore;
  return (ProcessorSeconds(threads) - before) / std::max(accepted, 1);
}

// What the server's thread spends on each connection that it takes in beside a flood of connects, against a loop that
// only takes them in and closes them, beside the same flood on the same machine. The two take turns, and the median
// of the rounds must be at most kMostTimesBareAccepts.
void AcceptsBesideAConnectFlood(benchmark::State& state) {
  constexpr double kMostTimesBareAccepts = 4;
  const auto sent = static_cast<size_t>(state.range(0));
  const bool trickle = state.range(1) != 0;
  std::vector<double> ratios;
  std::vector<double> bare;
  std::vector<double> served;
  for (auto _ : state) {
    {
      const BareAccepts accepts;
      bare.push_back(SecondsPerAccept(accepts.Port(), {accepts.Thread()}, sent, trickle));
    }
    const Files::TemporaryFolder folder;
    const std::vector<pid_t> before = ThreadsOfThisProcess();
    const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
    std::vector<pid_t> started;
    std::ranges::set_difference(ThreadsOfThisProcess(), before, std::back_inserter(started));
    served.push_back(SecondsPerAccept(running.Port(), started, sent, trickle));
    state.SetIterationTime(served.back());
    ratios.push_back(served.back() / bare.back());
  }
  state.counters["server_us"] = Median(served) * 1e6;
  state.counters["bare_us"] = Median(bare) * 1e6;
  state.counters["times_bare"] = Median(ratios);
  if (Median(ratios) > kMostTimesBareAccepts) {
    state.SkipWithError(
        Format("the server spent {0} times what a bare loop spends on a connection that it takes in, over 4 ({1} us "
               "against {2} us)",
               std::round(Median(ratios) * 100) / 100, std::round(Median(served) * 1e7) / 10,
               std::round(Median(bare) * 1e7) / 10)
            .c_str());
  }
}
BENCHMARK(AcceptsBesideAConnectFlood)
    ->Apply(ConnectFloodKinds)
    ->UseManualTime()
    ->Iterations(kRounds)
    ->Unit(benchmark::kMicrosecond);

// Appends the wait of each of `times` calls of `ask`; false when one of them says that its answer did not come.
bool TimeEach(int times, const std::function<bool()>& ask, std::vector<double>& waits) {
  for (int time = 0; time < times; ++time) {
    const Clock::time_point start = Clock::now();
    if (!ask()) return false;
    waits.push_back(SecondsSince(start));
  }
  return true;
}

// A logged-in player who asks for the time without pause, on a thread of its own, until it goes.
class BusyPlayer {
 public:
  explicit BusyPlayer(int port) : m_Player(port), m_IsIn(m_Player.LogIn().has_value()) {
    m_Asking = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested() && AskTheTime(m_Player)) {
      }
    });
  }

  bool IsIn() const { return m_IsIn; }

 private:
  Client m_Player;
  const bool m_IsIn;
  std::jthread m_Asking;
};

// A login beside a flood that never holds back, and with `player` beside a player who keeps the server's thread busy
// too, against the wait for the end of a connection to a loop that only takes connections in and closes them, beside
// the same flood on the same machine: what no server can do better. The two take turns, a round each.
void LoginBesideAFullConnectFlood(benchmark::State& state) {
  constexpr int kPerRound = kLogins / kRounds;
  constexpr auto kFullSpeed = ConnectFlood::Pace::FullSpeed;
  std::vector<double> bare;
  std::vector<double> logins;
  std::string rates;
  for (auto _ : state) {
    {
      const BareAccepts accepts;
      const ConnectFlood flood(accepts.Port(), 0, false, kFullSpeed);
      if (!TimeEach(
              kPerRound, [&] { return Client(accepts.Port()).AwaitEnd(); }, bare)) {
        return state.SkipWithError("a connection to the bare loop was not made");
      }
    }
    const Files::TemporaryFolder folder;
    const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
    std::optional<BusyPlayer> player;
    if (state.range(0) != 0 && !player.emplace(running.Port()).IsIn()) {
      return state.SkipWithError("the player cannot log in");
    }
    const ConnectFlood flood(running.Port(), 0, false, kFullSpeed);
    const size_t first = logins.size();
    if (!TimeEach(
            kPerRound, [&] { return Client(running.Port()).LogIn().has_value(); }, logins)) {
      return state.SkipWithError("a login was not answered");
    }
    state.SetIterationTime(std::reduce(logins.begin() + static_cast<ptrdiff_t>(first), logins.end()));
    rates = flood.Rates();
  }
  const bench::Waits ofLogins = bench::OfRounds(logins);
  const bench::Waits ofBare = bench::OfRounds(bare);
  state.counters["rounds_median_s"] = ofLogins.median;
  state.counters["rounds_worst_s"] = ofLogins.worst;
  state.counters["bare_median_s"] = ofBare.median;
  state.counters["bare_worst_s"] = ofBare.worst;
  if (ofLogins.median > kMostLoginBesideConnects.median || ofLogins.worst > kMostLoginBesideConnects.worst) {
    state.SkipWithError(Format("a login waited over 10 ms at the median or 100 ms at worst beside a flood of connects "
                               "at full speed (rounds' median {0} ms, their worst {1} ms; beside a bare loop {2} ms "
                               "and {3} ms{4})",
                               Milliseconds(ofLogins.median), Milliseconds(ofLogins.worst), Milliseconds(ofBare.median),
                               Milliseconds(ofBare.worst), rates)
                            .c_str());
  }
}
BENCHMARK(LoginBesideAFullConnectFlood)
    ->ArgName("player")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kRounds)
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
  TimeLogins(state, running.Port(), kMostLogin,
             "a login waited over half a second beside an account logged in in turn");
  state.counters["rotated_logins"] = rotation.Logins();
}
BENCHMARK(LoginBesideARotatedAccount)->UseManualTime()->Iterations(kLogins)->Unit(benchmark::kMillisecond);

void RequestsBesideARotatedAccount(benchmark::State& state) {
  const Files::TemporaryFolder folder;
  const server::TcpServer running({.database = folder.Path() / "accounts.sqlite"});
  Client player(running.Port());
  if (!player.LogIn()) return state.SkipWithError("the player cannot log in");
  const Rotation rotation(running.Port(), kRotated);
  TimeWaits(
      state, [&] { return AskTheTime(player); }, kMostRequest,
      "a request waited over 20 ms beside an account logged in in turn");
  state.counters["rotated_logins"] = rotation.Logins();
}
BENCHMARK(RequestsBesideARotatedAccount)->UseManualTime()->Iterations(kRequests)->Unit(benchmark::kMillisecond);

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
  messages.push_back(GuestLogin(id));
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
      state, [&] { return AskTheTime(player); }, kMostRequest,
      "a request waited over 20 ms beside the largest messages");
  isOver = true;
  heavy.Leave();
  sending.join();
  state.counters["largest_messages_sent"] = sent.load();
}
BENCHMARK(RequestsBesideTheLargestMessages)->UseManualTime()->Iterations(kRequests)->Unit(benchmark::kMillisecond);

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
  if (!waits.empty()) {
    state.counters["median_s"] = Median(waits);
    state.counters["worst_s"] = std::ranges::max(waits);
  }
  if (refused > 0) {
    state.SkipWithError(
        Format("{0} of {1} logins of the burst were turned away", refused, refused + Count(waits)).c_str());
  }
}
BENCHMARK(BurstOfLogins)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
