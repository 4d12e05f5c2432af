#include "server/TcpServer.h"

#include <utility>
// Asio needs <utility> before it.
#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <list>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "protocol/Account_generated.h"
#include "server/Call.h"
#include "server/GameServer.h"

namespace server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// A client that asks without ever reading is cut off at this backlog.
constexpr size_t kMostUnsentBytes = 8 << 20;
// What one connection is served in its turn, before the others have theirs.
constexpr int kMessagesPerTurn = 4;
constexpr size_t kBytesPerRead = 16384;

struct Connection;
using ConnectionPtr = std::shared_ptr<Connection>;

struct Connection {
  tcp::socket socket;
  std::string peer;  // its address, for the log
  Clock::time_point opened = Clock::now();
  // A connection that has logged in once is a player's, even after a newer login has taken the account.
  bool hasLoggedIn = false;
  Session session;
  ReceiveBuffer received;
  Bytes sending;
  Bytes unsent;
};

size_t Partial(const ConnectionPtr& connection) {
  return connection->received.Size();
}

// Bytes in flight still take room until the write completes.
size_t Unsent(const ConnectionPtr& connection) {
  return connection->sending.size() + connection->unsent.size();
}

std::string PeerOf(const tcp::socket& socket) {
  asio::error_code error;
  const tcp::endpoint endpoint = socket.remote_endpoint(error);
  return error ? "a peer" : Format("{0}:{1}", endpoint.address().to_string(), endpoint.port());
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
      : m_Limits(options.limits), m_Game(std::move(options)), m_Acceptor(Listen(m_Io, address, port)) {
    m_Port = m_Acceptor.local_endpoint().port();
    Accept();
    m_Thread = std::thread([this] { m_Io.run(); });
  }

  ~Listener() {
    Inspect([this](GameServer&) { m_Io.stop(); });
    m_Thread.join();
  }

  int Port() const { return m_Port; }

  void Inspect(const std::function<void(GameServer&)>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>([&] {
      for (const ConnectionPtr& connection : std::list(m_Connections)) ServeAllArrived(connection);
      work(m_Game);
    });
    std::future<void> done = task->get_future();
    asio::post(m_Io, [task] { (*task)(); });
    done.get();
  }

 private:
  void Accept() {
    m_Acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (error) {
        // Most likely no file descriptor is free, which only time mends.
        m_Retry.expires_after(std::chrono::milliseconds(100));
        return m_Retry.async_wait([this](asio::error_code) { Accept(); });
      }
      Admit(std::move(socket));
      Accept();
    });
  }

  void Admit(tcp::socket socket) {
    auto connection = std::make_shared<Connection>(Connection{std::move(socket)});
    connection->peer = PeerOf(connection->socket);
    asio::error_code ignored;
    if (static_cast<int>(m_Connections.size()) >= m_Limits.peers) {
      Logger::Error(Format("server: refused {0}: {1} connections are open", connection->peer, m_Limits.peers));
      connection->socket.close(ignored);
      return;
    }
    if (const auto waiting = Waiting(); !waiting.empty() && Count(waiting) >= m_Limits.waitingPeers) {
      Drop(waiting.front(),
           Format("a newer connection takes its place among the {0} that wait for a login", m_Limits.waitingPeers));
    }
    connection->socket.set_option(tcp::no_delay(true), ignored);
    connection->socket.non_blocking(true, ignored);
    AwaitData(m_Connections.emplace_back(std::move(connection)));
    WatchLogins();
  }

  // In the order of their arrival.
  std::vector<ConnectionPtr> Waiting() const {
    std::vector<ConnectionPtr> waiting;
    for (const ConnectionPtr& connection : m_Connections) {
      if (!connection->hasLoggedIn) waiting.push_back(connection);
    }
    return waiting;
  }

  // Wakes when the connection that has waited longest runs out of time.
  void WatchLogins() {
    if (m_Limits.loginWait.count() == 0 || m_IsWatchingLogins) return;
    const std::vector<ConnectionPtr> waiting = Waiting();
    if (waiting.empty()) return;
    m_IsWatchingLogins = true;
    m_LoginTimer.expires_at(waiting.front()->opened + m_Limits.loginWait);
    m_LoginTimer.async_wait([this](asio::error_code error) {
      m_IsWatchingLogins = false;
      if (error) return;
      for (const ConnectionPtr& connection : Waiting()) {
        if (Clock::now() - connection->opened >= m_Limits.loginWait) Drop(connection, "it did not log in in time");
      }
      WatchLogins();
    });
  }

  void AwaitData(ConnectionPtr connection) {
    connection->socket.async_wait(tcp::socket::wait_read, [this, connection](asio::error_code error) {
      if (error) return Close(connection);
      TakeTurn(connection);
    });
  }

  // Each connection is served a few messages in its turn, or else reads once; then the others get theirs. So a peer
  // that sends without pause cannot hold up the rest. Either a turn is due or a wait for data is pending, never both.
  void TakeTurn(const ConnectionPtr& connection) {
    for (int served = 0; served < kMessagesPerTurn && connection->received.HavePacket(); ++served) {
      Handle(connection, Take(*connection));
      if (!connection->socket.is_open()) return;
    }
    if (!connection->received.HavePacket()) {
      const std::optional<bool> read = ReadOnce(connection);
      if (!read) return;
      if (!*read) return AwaitData(connection);
    }
    asio::post(m_Io, [this, connection] {
      if (connection->socket.is_open()) TakeTurn(connection);
    });
  }

  // Everything that has arrived, at once: for Inspect, which only tests and the playtest driver use.
  void ServeAllArrived(const ConnectionPtr& connection) {
    do {
      while (connection->socket.is_open() && connection->received.HavePacket()) Handle(connection, Take(*connection));
    } while (connection->socket.is_open() && ReadOnce(connection).value_or(false));
  }

  // Whether anything arrived; nothing once the connection is closed.
  std::optional<bool> ReadOnce(const ConnectionPtr& connection) {
    std::array<uint8_t, kBytesPerRead> chunk;
    asio::error_code error;
    const size_t size = connection->socket.read_some(asio::buffer(chunk), error);
    if (error == asio::error::would_block) return false;
    if (error) {
      Close(connection);
      return std::nullopt;
    }
    Receive(*connection, {chunk.data(), size});
    if (connection->received.IsBroken()) Drop(connection, "it sent a frame of an impossible length");
    if (m_PartialBytes > m_Limits.partialBytes) DropLargest(Partial, "unfinished message");
    if (!connection->socket.is_open()) return std::nullopt;
    return true;
  }

  void Handle(const ConnectionPtr& connection, const Packet& packet) {
    // An answer and its notices leave in one piece.
    for (const Bytes& frame : m_Game.Handle(connection->session, packet)) Queue(*connection, frame);
    Flush(connection);
    if (packet.ID == PacketID::RequestLogin && connection->session.accountPk != 0) {
      connection->hasLoggedIn = true;
      LogOutOthers(*connection);
    }
  }

  // These two keep the count of the bytes that wait to be handled.
  void Receive(Connection& connection, std::span<const uint8_t> bytes) {
    m_PartialBytes -= connection.received.Size();
    connection.received.DataReceive(bytes);
    m_PartialBytes += connection.received.Size();
  }

  Packet Take(Connection& connection) {
    const size_t before = connection.received.Size();
    Packet packet = connection.received.TakePacket();
    m_PartialBytes -= before - connection.received.Size();
    // The buffer keeps the room that a large message took, unless it is let go.
    if (packet.Message.size() > kBytesPerRead && connection.received.IsEmpty()) connection.received = {};
    return packet;
  }

  // For when all connections together hold too much: the one that holds most by `held` goes.
  void DropLargest(size_t (*held)(const ConnectionPtr&), const char* what) {
    const ConnectionPtr largest = *std::ranges::max_element(m_Connections, {}, held);
    Drop(largest, Format("its {0} of {1} bytes passed the bound of all together", what, held(largest)));
  }

  // The older connection stays open: closing it would make a live client reconnect and take the account back.
  void LogOutOthers(const Connection& newest) {
    NotifyErrorMsgT notice;
    notice.Result = PacketResult::DuplicateLogin;
    for (const ConnectionPtr& other : std::list(m_Connections)) {
      if (other.get() == &newest || other->session.accountPk != newest.session.accountPk) continue;
      other->session.accountPk = 0;
      Queue(*other, Frame(notice));
      Flush(other);
    }
  }

  // These three keep the count of the bytes that wait to be sent, which only open connections hold.
  void Queue(Connection& connection, const Bytes& frame) {
    if (!connection.socket.is_open()) return;
    connection.unsent.insert(connection.unsent.end(), frame.begin(), frame.end());
    m_UnsentBytes += frame.size();
  }

  void Flush(const ConnectionPtr& connection) {
    if (connection->unsent.size() > kMostUnsentBytes) return Drop(connection, "it does not read its answers");
    if (m_UnsentBytes > m_Limits.unsentBytes) DropLargest(Unsent, "unread answers");
    if (!connection->sending.empty() || connection->unsent.empty()) return;
    connection->sending.swap(connection->unsent);
    // A failed write closes nothing: requests that arrived before the client left are still to be handled.
    asio::async_write(connection->socket, asio::buffer(connection->sending),
                      [this, connection](asio::error_code, size_t) {
                        if (connection->socket.is_open()) m_UnsentBytes -= connection->sending.size();
                        // The room that a large backlog took is let go, or the connection would keep it.
                        if (connection->sending.capacity() > kBytesPerRead) {
                          connection->sending = {};
                        } else {
                          connection->sending.clear();
                        }
                        Flush(connection);
                      });
  }

  void Drop(const ConnectionPtr& connection, const std::string& reason) {
    Logger::Error(Format("server: dropped {0}: {1}", connection->peer, reason));
    Close(connection);
  }

  void Close(const ConnectionPtr& connection) {
    if (!connection->socket.is_open()) return;
    asio::error_code ignored;
    connection->socket.close(ignored);
    m_PartialBytes -= connection->received.Size();
    connection->received = {};
    // What is in flight is let go once the write has been cut short.
    m_UnsentBytes -= Unsent(connection);
    connection->unsent = {};
    m_Connections.remove(connection);
  }

  const Limits m_Limits;
  GameServer m_Game;
  asio::io_context m_Io;
  tcp::acceptor m_Acceptor;
  asio::steady_timer m_Retry{m_Io};
  asio::steady_timer m_LoginTimer{m_Io};
  bool m_IsWatchingLogins = false;
  std::list<ConnectionPtr> m_Connections;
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
