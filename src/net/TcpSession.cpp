#include "net/TcpSession.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <limits>
#include <thread>

using asio::ip::tcp;

// The public operations are the main thread's; all else runs on the I/O thread. A connect or a read is always under
// way until the socket is closed, so the thread ends by itself with the session.
class TcpSession::Connection {
 public:
  Connection(const std::string& host, int port, Listener& listener) : m_Listener(listener) {
    asio::post(m_Io, [this, host, port] { Connect(host, port); });
    m_Thread = std::jthread([this] { m_Io.run(); });
  }

  void Send(std::vector<uint8_t> data) {
    asio::post(m_Io, [this, data = std::move(data)] {
      const bool idle = m_Unsent.empty();
      m_Unsent.insert(m_Unsent.end(), data.begin(), data.end());
      if (idle && m_Connected) Write();
    });
  }

  void Close() {
    m_CloseAsked = true;
    asio::post(m_Io, [this] { End(); });
  }

  State CurrentState() const {
    if (m_Ended) return State::Closed;
    if (m_CloseAsked) return State::Closing;
    return m_Connected ? State::Open : State::Connecting;
  }

 private:
  void Connect(const std::string& host, int port) {
    asio::error_code badAddress;
    const auto address = asio::ip::make_address_v4(host, badAddress);
    if (badAddress || port < 1 || port > std::numeric_limits<uint16_t>::max()) {
      return End(asio::error::invalid_argument);
    }
    m_Socket.async_connect({address, static_cast<uint16_t>(port)}, [this](asio::error_code error) {
      if (!error) m_Socket.set_option(tcp::no_delay(true), error);
      if (!error) m_Socket.non_blocking(true, error);
      if (error) return End(error);
      m_Listener.OnConnected();
      m_Connected = true;
      Read();
      Write();
    });
  }

  void Read() {
    m_Socket.async_read_some(asio::buffer(m_Received), [this](asio::error_code error, size_t count) {
      if (error == asio::error::eof) return End();
      if (error || m_Ended) return End(error);
      if (!m_Listener.OnDataReceived({m_Received.data(), count})) return End();
      Read();
    });
  }

  // Writes at once rather than through a queued operation, which a Close right behind a Send would cancel.
  void Write() {
    asio::error_code error;
    while (!m_Unsent.empty() && !error) {
      const size_t count = m_Socket.write_some(asio::buffer(m_Unsent), error);
      m_Unsent.erase(m_Unsent.begin(), m_Unsent.begin() + static_cast<ptrdiff_t>(count));
    }
    if (error == asio::error::would_block) {
      m_Socket.async_wait(tcp::socket::wait_write, [this](asio::error_code) { Write(); });
    } else if (error) {
      End(error);
    }
  }

  void End(asio::error_code error = {}) {
    if (m_Ended) return;
    asio::error_code ignored;
    m_Socket.close(ignored);
    if (error) {
      m_Listener.OnError(error.message());
    } else {
      m_Listener.OnClosed();
    }
    m_Ended = true;
  }

  Listener& m_Listener;
  asio::io_context m_Io;
  tcp::socket m_Socket{m_Io};
  std::array<uint8_t, 64 * 1024> m_Received;
  std::vector<uint8_t> m_Unsent;
  std::atomic<bool> m_Connected = false;
  std::atomic<bool> m_CloseAsked = false;
  std::atomic<bool> m_Ended = false;
  std::jthread m_Thread;  // last, so that it is joined before anything it uses is destroyed
};

TcpSession::TcpSession(const std::string& host, int port, Listener& listener)
    : m_Connection(std::make_unique<Connection>(host, port, listener)) {}

TcpSession::~TcpSession() {
  Close();
}

void TcpSession::Send(std::vector<uint8_t> data) {
  m_Connection->Send(std::move(data));
}

void TcpSession::Close() {
  m_Connection->Close();
}

TcpSession::State TcpSession::CurrentState() const {
  return m_Connection->CurrentState();
}
