#include "server/TcpServer.h"

#include <utility>
// Asio needs <utility> before it.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <list>
#include <thread>

#include "base/Format.h"
#include "protocol/Account_generated.h"
#include "server/Call.h"
#include "server/GameServer.h"

namespace server {
namespace {

using asio::ip::tcp;

// A client that asks without ever reading is cut off at this backlog.
constexpr size_t kMostUnsentBytes = 8 << 20;

struct Connection {
  tcp::socket socket;
  Session session;
  ReceiveBuffer received;
  Bytes sending;
  Bytes unsent;
};

using ConnectionPtr = std::shared_ptr<Connection>;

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
      : m_Game(std::move(options)), m_Acceptor(Listen(m_Io, address, port)) {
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
      for (const ConnectionPtr& connection : std::list(m_Connections)) ReadWhatArrived(connection);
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
      socket.set_option(tcp::no_delay(true), error);
      socket.non_blocking(true, error);
      AwaitData(m_Connections.emplace_back(std::make_shared<Connection>(Connection{std::move(socket)})));
      Accept();
    });
  }

  void AwaitData(ConnectionPtr connection) {
    connection->socket.async_wait(tcp::socket::wait_read, [this, connection](asio::error_code error) {
      if (error) return Close(connection);
      ReadWhatArrived(connection);
      if (connection->socket.is_open()) AwaitData(connection);
    });
  }

  void ReadWhatArrived(const ConnectionPtr& connection) {
    std::array<uint8_t, 16384> chunk;
    asio::error_code error;
    while (const size_t size = connection->socket.read_some(asio::buffer(chunk), error)) {
      connection->received.DataReceive({chunk.data(), size});
      while (connection->received.HavePacket()) Handle(connection, connection->received.TakePacket());
      if (connection->received.IsBroken()) break;
    }
    if (error != asio::error::would_block) Close(connection);
  }

  void Handle(const ConnectionPtr& connection, const Packet& packet) {
    // An answer and its notices leave in one piece.
    for (const Bytes& frame : m_Game.Handle(connection->session, packet)) Queue(*connection, frame);
    Flush(connection);
    if (packet.ID == PacketID::RequestLogin && connection->session.accountPk != 0) LogOutOthers(*connection);
  }

  // The older connection stays open: closing it would make a live client reconnect and take the account back.
  void LogOutOthers(const Connection& newest) {
    NotifyErrorMsgT notice;
    notice.Result = PacketResult::DuplicateLogin;
    for (const ConnectionPtr& other : std::list(m_Connections)) {
      if (other.get() == &newest || other->session.accountPk != newest.session.accountPk) continue;
      other->session = {};
      Queue(*other, Frame(notice));
      Flush(other);
    }
  }

  static void Queue(Connection& connection, const Bytes& frame) {
    connection.unsent.insert(connection.unsent.end(), frame.begin(), frame.end());
  }

  void Flush(const ConnectionPtr& connection) {
    if (connection->unsent.size() > kMostUnsentBytes) return Close(connection);
    if (!connection->sending.empty() || connection->unsent.empty()) return;
    connection->sending.swap(connection->unsent);
    // A failed write closes nothing: requests that arrived before the client left are still to be handled.
    asio::async_write(connection->socket, asio::buffer(connection->sending),
                      [this, connection](asio::error_code, size_t) {
                        connection->sending.clear();
                        Flush(connection);
                      });
  }

  void Close(const ConnectionPtr& connection) {
    asio::error_code ignored;
    connection->socket.close(ignored);
    m_Connections.remove(connection);
  }

  GameServer m_Game;
  asio::io_context m_Io;
  tcp::acceptor m_Acceptor;
  asio::steady_timer m_Retry{m_Io};
  std::list<ConnectionPtr> m_Connections;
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
