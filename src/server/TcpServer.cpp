#include "server/TcpServer.h"

#include <sys/socket.h>

#include <utility>
// Asio needs <utility> before it.
#include <algorithm>
#include <array>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/CondensedLog.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "protocol/Account_generated.h"
#include "server/Admission.h"
#include "server/Call.h"
#include "server/Closer.h"
#include "server/GameServer.h"
#include "server/MessageBounds.h"

namespace server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// What one connection is served in its turn, before the others have theirs.
constexpr int kMessagesPerTurn = 4;
constexpr size_t kBytesPerRead = 16384;
// What the acceptor takes in at one turn, before the connections have theirs.
constexpr int kAcceptsPerTurn = 16;

struct Connection;
using ConnectionPtr = std::shared_ptr<Connection>;

// What becomes of the answers on their way when a connection is dropped.
enum class Answers { Deliver, LetGo };

struct Connection {
  Connection(tcp::socket socket, Admission::Id id) : socket(std::move(socket)), id(id) {}

  tcp::socket socket;
  const Admission::Id id;
  tcp::endpoint peer;  // its address, for the log
  // Whether a wait for its data is pending, rather than a turn due.
  bool awaitsData = false;
  // Whether its answers leave without waiting for more: set at its first, since most connections that a flood opens
  // never have one. So it also tells whether it was ever sent anything.
  bool isQuick = false;
  // Cuts that wait short, and nothing else: a write in flight goes on.
  asio::cancellation_signal stopWaiting;
  // Whether its client has ended its writing: what arrived whole before is still served.
  bool hasEnded = false;
  // Whether it is served no more, and closes once its answers are written (see CloseAfterAnswers).
  bool isClosing = false;
  Session session;
  ReceiveBuffer received;
  Bytes sending;
  Bytes unsent;
  // Its parts of the totals over all connections, which only Recount changes.
  size_t partialBytes = 0;
  size_t unsentBytes = 0;
};

bool HasNoAccount(const Connection& connection) {
  return connection.session.accountPk == 0;
}

bool IsServed(const Connection& connection) {
  return connection.socket.is_open() && !connection.isClosing;
}

// Moves a connection's part of a total and the total together, so that the total is always the sum of the parts.
void Move(size_t& total, size_t& part, size_t bytes) {
  total = total - part + bytes;
  part = bytes;
}

std::string Describe(const tcp::endpoint& peer) {
  return Format("{0}:{1}", peer.address().to_string(), peer.port());
}

// Only what goes wrong here is the address's or the port's fault.
tcp::acceptor Listen(asio::io_context& io, const std::string& address, int port) {
  try {
    return tcp::acceptor(io, tcp::endpoint(asio::ip::make_address_v4(address), port));
  } catch (const asio::system_error& error) {
    throw std::runtime_error(Format("cannot listen on {0}:{1}: {2}", address, port, error.code().message()));
  }
}

}  // namespace

class TcpServer::Listener {
 public:
  Listener(Options options, const std::string& address, int port)
      : m_Limits(options.limits),
        m_Admission(m_Limits),
        m_Game(std::move(options)),
        m_Acceptor(Listen(m_Io, address, port)) {
    m_Port = m_Acceptor.local_endpoint().port();
    m_Acceptor.non_blocking(true);
    AcceptAlways();
    m_Thread = std::thread([this] { m_Io.run(); });
  }

  ~Listener() {
    Inspect([this](GameServer&) {
      m_Log.Flush(true);
      m_Io.stop();
    });
    m_Thread.join();
  }

  int Port() const { return m_Port; }

  void Inspect(const std::function<void(GameServer&)>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>([&] {
      std::vector<ConnectionPtr> open;
      for (const auto& [id, connection] : m_Connections) open.push_back(connection);
      std::ranges::sort(open, {}, &Connection::id);
      for (const ConnectionPtr& connection : open) ServeAllArrived(connection);
      work(m_Game);
    });
    std::future<void> done = task->get_future();
    asio::post(m_Io, [task] { (*task)(); });
    done.get();
  }

 private:
  // Every connection is taken in at once and judged by what it does: the server, not the system's listen backlog,
  // decides who waits.
  void AcceptAlways() {
    m_Acceptor.async_accept(m_Accepted, [this](asio::error_code error, tcp::socket socket) {
      if (error) {
        // Most likely no file descriptor is free, which only time mends.
        m_Retry.expires_after(std::chrono::milliseconds(100));
        return m_Retry.async_wait([this](asio::error_code) { AcceptAlways(); });
      }
      Admit(std::move(socket));
      // The next ones that wait in the system's queue, without a round through the loop of events for each.
      for (int taken = 1; taken < kAcceptsPerTurn; ++taken) {
        tcp::socket next = m_Acceptor.accept(m_Accepted, error);
        if (error) break;
        Admit(std::move(next));
      }
      AcceptAlways();
    });
  }

  void Admit(tcp::socket socket) {
    auto connection = std::make_shared<Connection>(std::move(socket), ++m_LastId);
    connection->peer = m_Accepted;
    asio::error_code ignored;
    if (!m_Admission.HasRoom()) {
      m_Admission.MakeRoom([this](Admission::Id id) { GiveWay(id, m_TakenPlace); });
      WatchRoom();
    }
    if (!m_Admission.HasRoom()) {
      Log(Format("server: refused {{0}} connections while {0} {1} open", m_Limits.peers,
                 m_Limits.peers == 1 ? "was" : "were"),
          Format("server: refused {0}: {1} connections are open", Describe(connection->peer), m_Limits.peers));
      m_Closer.Close(connection->socket.release(ignored), false);
      return;
    }
    m_Connections.emplace(connection->id, connection);
    m_Admission.Accepted(connection->id);
    AwaitData(connection);
    EndGraces();
    WatchLogins();
  }

  // Those without an account beyond their places give way, the longest waiting first, once they have had their grace;
  // or, when no connection is free, until one is, grace or not (see Admission).
  void EndGraces() {
    m_Admission.EndGraces([this](Admission::Id id) { GiveWay(id, m_HadItsGrace); });
    WatchRoom();
  }

  // Each is served a turn before it is judged, so that one whose login has arrived logs in instead, however long the
  // server took to come to it; and each only once, so that logins which log others out cannot keep the server here.
  void GiveWay(Admission::Id id, const std::string& reason) {
    const ConnectionPtr connection = m_Connections.at(id);
    if (StillWaits(connection)) Drop(connection, "without an account to make room for newer ones", reason);
  }

  // Wakes when the connection that has waited longest has had its grace, while those without an account are beyond
  // their places.
  void WatchRoom() {
    if (m_IsWatchingRoom) return;
    const std::optional<Clock::time_point> graceEnd = m_Admission.NextGraceEnd();
    if (!graceEnd) return;
    m_IsWatchingRoom = true;
    m_RoomTimer.expires_at(*graceEnd);
    m_RoomTimer.async_wait([this](asio::error_code error) {
      m_IsWatchingRoom = false;
      if (!error) EndGraces();
    });
  }

  // Serves a turn of what it has sent, reading first if need be, before it is judged: whether it is still open and
  // without an account. This turn is out of its own, and what it leaves whole in its buffer has no turn of its own
  // while a wait for data is pending, since the data has been read: the wait is cut short, which gives it that turn.
  bool StillWaits(const ConnectionPtr& connection) {
    if (!connection->received.HavePacket()) ReadOnce(connection);
    if (!ServeATurn(connection)) return false;
    if (connection->awaitsData && connection->received.HavePacket()) {
      connection->stopWaiting.emit(asio::cancellation_type::terminal);
    }
    return HasNoAccount(*connection);
  }

  // Wakes when the connection that has waited longest runs out of time. Only those that have never logged in have a
  // time limit: closing one that a newer login logged out would make a live client reconnect and take the account
  // back. Yet beyond the places of those without an account, such a one gives way once it has had its grace, as one
  // that has not logged in does; so under that pressure its client may reconnect and take the account back.
  void WatchLogins() {
    if (m_IsWatchingLogins) return;
    const std::optional<Clock::time_point> timeEnd = m_Admission.NextLoginTimeEnd();
    if (!timeEnd) return;
    m_IsWatchingLogins = true;
    m_LoginTimer.expires_at(*timeEnd);
    m_LoginTimer.async_wait([this](asio::error_code error) {
      m_IsWatchingLogins = false;
      if (error) return;
      m_Admission.EndLoginTimes([this](Admission::Id id) {
        const ConnectionPtr connection = m_Connections.at(id);
        if (StillWaits(connection)) Drop(connection, "that did not log in in time", "it did not log in in time");
      });
      WatchLogins();
    });
  }

  // A wait cut short (see StillWaits) takes a turn, as one for data that has come does. Once the connection is closing,
  // what comes is let go (see CloseAfterAnswers).
  void AwaitData(ConnectionPtr connection) {
    connection->awaitsData = true;
    connection->socket.async_wait(
        tcp::socket::wait_read,
        asio::bind_cancellation_slot(connection->stopWaiting.slot(), [this, connection](asio::error_code error) {
          connection->awaitsData = false;
          if (connection->isClosing) return DiscardArrived(connection, error);
          if (error && error != asio::error::operation_aborted) return Close(connection);
          TakeTurn(connection);
        }));
  }

  // Each connection is served a few messages in its turn, or else reads once; then the others get theirs. So a peer
  // that sends without pause cannot hold up the rest. Either a turn is due or a wait for data is pending, never both.
  void TakeTurn(const ConnectionPtr& connection) {
    if (!ServeATurn(connection)) return;
    if (!connection->received.HavePacket()) {
      const std::optional<size_t> read = ReadOnce(connection);
      if (!read) return;
      if (*read == 0) return connection->hasEnded ? CloseAfterAnswers(connection) : AwaitData(connection);
    }
    asio::post(m_Io, [this, connection] {
      if (IsServed(*connection)) TakeTurn(connection);
    });
  }

  // Up to a turn's messages of what has arrived. False once the connection is closed.
  bool ServeATurn(const ConnectionPtr& connection) {
    for (int served = 0; served < kMessagesPerTurn && HasMessage(connection); ++served) {
      Handle(connection, Take(*connection));
    }
    return IsServed(*connection);
  }

  // Everything that has arrived, at once: for Inspect, which only tests and the playtest driver use.
  void ServeAllArrived(const ConnectionPtr& connection) {
    do {
      while (IsServed(*connection) && HasMessage(connection)) Handle(connection, Take(*connection));
    } while (IsServed(*connection) && ReadOnce(connection).value_or(0) > 0);
  }

  // How much arrived, which may be nothing, as after its client's end; nothing at all once the connection is closed.
  // Each read asks not to wait itself, rather than count on asio to have set the socket so, which it does at the first
  // wait for its data.
  std::optional<size_t> ReadOnce(const ConnectionPtr& connection) {
    if (connection->hasEnded) return 0;
    std::array<uint8_t, kBytesPerRead> chunk;
    // A read that does not wait is never interrupted.
    const ssize_t size = recv(connection->socket.native_handle(), chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (size == 0) {
      connection->hasEnded = true;
      return 0;
    }
    if (size < 0) {
      Close(connection);
      return std::nullopt;
    }
    connection->received.DataReceive({chunk.data(), static_cast<size_t>(size)});
    Recount(*connection);
    DropOversized(connection);
    if (m_PartialBytes > m_Limits.partialBytes) {
      DropLargest(&Connection::partialBytes, "unfinished messages", Answers::Deliver);
    }
    if (!IsServed(*connection)) return std::nullopt;
    return static_cast<size_t>(size);
  }

  // Whether a whole message waits that may be handed to the game.
  bool HasMessage(const ConnectionPtr& connection) {
    DropOversized(connection);
    return IsServed(*connection) && connection->received.HavePacket();
  }

  // A frame longer than any of its kind closes the connection as soon as its head is there: nothing more of it is
  // served, and nothing of it decoded. Nothing marks the start of the next one either.
  void DropOversized(const ConnectionPtr& connection) {
    if (connection->received.IsBroken()) {
      return Drop(connection, "that sent a frame of an impossible length", "it sent a frame of an impossible length");
    }
    const std::optional<ReceiveBuffer::Head> head = connection->received.FrontHead();
    if (head && head->bodySize > LongestBody(head->id)) {
      Drop(connection, "that sent a message longer than any of its kind",
           Format("it sent a {0} of {1} bytes, longer than any of its kind", NameOf(head->id), head->bodySize));
    }
  }

  void Handle(const ConnectionPtr& connection, const Packet& packet) {
    // An answer and its notices leave in one piece.
    for (const Bytes& frame : m_Game.Handle(connection->session, packet)) Queue(*connection, frame);
    FlushLogLater();
    Flush(connection);
    if (packet.ID == PacketID::RequestLogin && IsServed(*connection)) LogOutOthers(*connection);
  }

  Packet Take(Connection& connection) {
    Packet packet = connection.received.TakePacket();
    // The buffer keeps the room that a large message took, unless it is let go.
    if (packet.Message.size() > kBytesPerRead && connection.received.IsEmpty()) connection.received = {};
    Recount(connection);
    return packet;
  }

  // The one place that changes the totals of bytes held, after anything that changes what a connection holds. Bytes in
  // flight take room until the write completes; a closed connection holds nothing.
  void Recount(Connection& connection) {
    const bool open = connection.socket.is_open();
    Move(m_PartialBytes, connection.partialBytes, open ? connection.received.Size() : 0);
    Move(m_UnsentBytes, connection.unsentBytes, open ? connection.sending.size() + connection.unsent.size() : 0);
  }

  // For when all connections together hold too much: the one that holds most of `part` goes.
  void DropLargest(size_t Connection::*part, const char* what, Answers answers) {
    const auto largest =
        std::ranges::max_element(m_Connections, {}, [part](const auto& entry) { return (*entry.second).*part; });
    if (largest == m_Connections.end()) return;
    const ConnectionPtr connection = largest->second;
    Drop(connection, Format("that held the most {0} of all", what),
         Format("its {0} of {1} bytes passed the bound of all together", what, (*connection).*part), answers);
  }

  // The older connection stays open, and has no time limit (see WatchLogins); the ones that it logged out before are
  // closed (see Admission::Login).
  void LogOutOthers(const Connection& newest) {
    const Admission::Login login = m_Admission.LoggedIn(newest.id, newest.session.accountPk);
    NotifyErrorMsgT notice;
    notice.Result = PacketResult::DuplicateLogin;
    for (const Admission::Id id : login.loggedOut) {
      const auto other = m_Connections.find(id);
      if (other == m_Connections.end()) continue;
      const ConnectionPtr connection = other->second;
      connection->session.accountPk = 0;
      Queue(*connection, Frame(notice));
      Flush(connection);
    }
    for (const Admission::Id id : login.toClose) {
      const auto older = m_Connections.find(id);
      if (older == m_Connections.end()) continue;
      const ConnectionPtr connection = older->second;
      Drop(connection, "that newer logins of their account logged out",
           "newer logins of its account logged it out, and another since");
    }
  }

  // Each Queue is followed by a Flush, which counts what it added.
  void Queue(Connection& connection, const Bytes& frame) {
    if (!connection.socket.is_open()) return;
    connection.unsent.insert(connection.unsent.end(), frame.begin(), frame.end());
  }

  void Flush(const ConnectionPtr& connection) {
    Recount(*connection);
    if (connection->unsent.size() > m_Limits.unsentBytesPerConnection) {
      return Drop(connection, "that did not read their answers", "it does not read its answers", Answers::LetGo);
    }
    if (m_UnsentBytes > m_Limits.unsentBytes) DropLargest(&Connection::unsentBytes, "unread answers", Answers::LetGo);
    if (!connection->sending.empty()) return;
    if (connection->unsent.empty()) {
      if (connection->isClosing && connection->socket.is_open()) EndWriting(connection);
      return;
    }
    if (!connection->isQuick) {
      asio::error_code ignored;
      connection->socket.set_option(tcp::no_delay(true), ignored);
      connection->isQuick = true;
    }
    connection->sending.swap(connection->unsent);
    asio::async_write(connection->socket, asio::buffer(connection->sending),
                      [this, connection](asio::error_code error, size_t) {
                        // The client has gone: what it still asked is dropped, since no answer would reach it.
                        if (error) return Close(connection);
                        // The room that a large backlog took is let go, or the connection would keep it.
                        if (connection->sending.capacity() > kBytesPerRead) {
                          connection->sending = {};
                        } else {
                          connection->sending.clear();
                        }
                        Flush(connection);
                      });
  }

  // `which` says what such connections are, in the log's summary of many: "dropped 1,234 connections {which}". The
  // answers of one that is cut off for not reading them are let go; those of any other are delivered first.
  void Drop(const ConnectionPtr& connection, std::string_view which, const std::string& reason,
            Answers answers = Answers::Deliver) {
    Log(std::string("server: dropped {0} connections ").append(which),
        Format("server: dropped {0}: {1}", Describe(connection->peer), reason));
    // With a reset when it was never sent anything, as most connections that a flood opens are not: the system then
    // keeps nothing of it, which thousands of them would make costly.
    if (answers == Answers::LetGo || !connection->isQuick) return Close(connection, true);
    CloseAfterAnswers(connection);
  }

  // Closes a connection once what it has been served has reached its client, which may still be reading it. Nothing
  // more of it is served, and it gives up its place at once; what is in flight and still to be sent is written, and the
  // end follows it. What its client still sends is read and let go, so that neither side waits for the other to read,
  // and the system has nothing unread that would make it reset the connection at its close. Its client's end closes
  // it, or else the closing time: a client that reads nothing holds it only so long.
  void CloseAfterAnswers(const ConnectionPtr& connection) {
    if (connection->isClosing || !connection->socket.is_open()) return;
    if (connection->sending.empty() && connection->hasEnded) return Close(connection);
    connection->isClosing = true;
    connection->received = {};
    Recount(*connection);
    m_Admission.Closed(connection->id);
    ResetOldestClosing(static_cast<size_t>(m_Limits.peers) - 1);
    ++m_ClosingCount;
    m_Closing.push_back({connection, Clock::now() + m_Limits.closingTime});
    WatchClosing();
    if (!connection->awaitsData && !connection->hasEnded) Discard(connection);
    if (connection->sending.empty()) EndWriting(connection);
  }

  // All its answers have been handed to the system. Once its client has ended its writing, nothing more can arrive, so
  // the system delivers them after a close; otherwise the end follows them, and the client's own end closes it.
  void EndWriting(const ConnectionPtr& connection) {
    if (connection->hasEnded) return Close(connection);
    asio::error_code ignored;
    connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
  }

  void Discard(const ConnectionPtr& connection) {
    connection->socket.async_wait(tcp::socket::wait_read,
                                  [this, connection](asio::error_code error) { DiscardArrived(connection, error); });
  }

  void DiscardArrived(const ConnectionPtr& connection, asio::error_code error) {
    if (!connection->socket.is_open()) return;
    if (error && error != asio::error::operation_aborted) return Close(connection);
    std::array<uint8_t, kBytesPerRead> chunk;
    const ssize_t size = recv(connection->socket.native_handle(), chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (size > 0 || (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) return Discard(connection);
    if (size < 0) return Close(connection);
    connection->hasEnded = true;
    // Until then its answers are still being written, and EndWriting closes it.
    if (connection->sending.empty()) Close(connection);
  }

  // As many may close as may be open, and no more: each holds its socket meanwhile, and they have given up their
  // places, so a client whose connections are closed one after another would otherwise take up every file descriptor.
  // Those that began closing first are reset until no more than `most` are left.
  void ResetOldestClosing(size_t most) {
    while (!m_Closing.empty() && (m_ClosingCount > most || m_Closing.front().connection.expired())) {
      if (const ConnectionPtr connection = m_Closing.front().connection.lock()) Close(connection, true);
      m_Closing.pop_front();
    }
  }

  // Wakes when the connection that began closing first has had its closing time.
  void WatchClosing() {
    if (m_IsWatchingClosing || m_Closing.empty()) return;
    m_IsWatchingClosing = true;
    m_ClosingTimer.expires_at(m_Closing.front().by);
    m_ClosingTimer.async_wait([this](asio::error_code error) {
      m_IsWatchingClosing = false;
      if (error) return;
      while (!m_Closing.empty() && m_Closing.front().by <= Clock::now()) {
        if (const ConnectionPtr connection = m_Closing.front().connection.lock()) Close(connection, true);
        m_Closing.pop_front();
      }
      WatchClosing();
    });
  }

  // Through the log that condenses a flood of lines of one kind (see Logger::Condensed).
  void Log(std::string_view kind, const std::string& message) {
    m_Log.Error(kind, message);
    FlushLogLater();
  }

  // What the log counts is printed once its interval is over, also when nothing of its kind follows: the timer wakes
  // when the first count is due, on the log's clock as it reads now, and again while one is left.
  void FlushLogLater() {
    const std::optional<TimeSpan> due = m_Log.UntilCountIsDue();
    if (!due) return;
    const Clock::time_point at =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(due->Ticks() / 10));
    if (m_IsFlushingLog && m_LogTimer.expiry() <= at) return;
    m_IsFlushingLog = true;
    // Cuts short a wait for a later count.
    m_LogTimer.expires_at(at);
    m_LogTimer.async_wait([this](asio::error_code error) {
      if (error) return;
      m_IsFlushingLog = false;
      m_Log.Flush();
      FlushLogLater();
    });
  }

  void Close(const ConnectionPtr& connection, bool reset = false) {
    if (!connection->socket.is_open()) return;
    if (connection->isClosing) --m_ClosingCount;
    asio::error_code ignored;
    m_Closer.Close(connection->socket.release(ignored), reset);
    connection->received = {};
    // What is in flight is let go once the write has been cut short.
    connection->unsent = {};
    Recount(*connection);
    // Its entry may hold the last reference to it.
    const Admission::Id id = connection->id;
    m_Admission.Closed(id);
    m_Connections.erase(id);
  }

  const Limits m_Limits;
  Closer m_Closer;
  Admission m_Admission;
  // Why connections give way, written once for the thousands that a flood brings.
  const std::string m_TakenPlace =
      Format("a newer connection takes its place: {0} connections are open", m_Limits.peers);
  const std::string m_HadItsGrace =
      Format("it has had its grace beyond the places of the {0} without an account", m_Limits.waitingPeers);
  GameServer m_Game;
  asio::io_context m_Io;
  tcp::acceptor m_Acceptor;
  // The address of the connection that the acceptor takes in.
  tcp::endpoint m_Accepted;
  asio::steady_timer m_Retry{m_Io};
  asio::steady_timer m_LoginTimer{m_Io};
  bool m_IsWatchingLogins = false;
  asio::steady_timer m_RoomTimer{m_Io};
  bool m_IsWatchingRoom = false;
  // Those that close once their answers are written, in the order in which their closing time ends.
  struct Closing {
    std::weak_ptr<Connection> connection;
    Clock::time_point by;
  };
  std::deque<Closing> m_Closing;
  size_t m_ClosingCount = 0;  // of those still open
  asio::steady_timer m_ClosingTimer{m_Io};
  bool m_IsWatchingClosing = false;
  Logger::Condensed& m_Log = m_Game.Log();
  asio::steady_timer m_LogTimer{m_Io};
  bool m_IsFlushingLog = false;
  std::unordered_map<Admission::Id, ConnectionPtr> m_Connections;
  Admission::Id m_LastId = 0;
  size_t m_PartialBytes = 0;
  size_t m_UnsentBytes = 0;
  int m_Port = 0;
  std::thread m_Thread;
};

TcpServer::TcpServer(Options options, const std::string& address, int port)
    : m_Listener(std::make_unique<Listener>(std::move(options), address, port)) {}

TcpServer::~TcpServer() = default;

int TcpServer::Port() const {
  return m_Listener->Port();
}

void TcpServer::Inspect(const std::function<void(GameServer&)>& work) {
  m_Listener->Inspect(work);
}

}  // namespace server
