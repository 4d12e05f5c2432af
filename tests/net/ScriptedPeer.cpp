/*
 * Plays a server with plain blocking sockets, one connection at a time. Received bytes collect in
 * a buffer until they form a whole packet, so a test reads packets however the stream was split.
 * Waits for a caller or for data are bounded by poll, and running out of time throws, which fails
 * the test instead of hanging it.
 */
#include "net/ScriptedPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Only a fault makes it run out; a sanitizer build on a busy machine may be slow.
constexpr int kPatienceMs = 60'000;

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(std::string("the scripted peer could not ") + what);
}

// Also true once the other end has closed, when the read that follows returns no bytes.
bool Readable(int socket, int waitMs) {
  pollfd entry{socket, POLLIN, 0};
  return poll(&entry, 1, waitMs) == 1 && (entry.revents & POLLIN);
}

void SwitchOn(int socket, int level, int option) {
  const int on = 1;
  setsockopt(socket, level, option, &on, sizeof on);
}

// Resets the caller's variable, so closing twice does nothing.
void CloseSocket(int& socket) {
  if (socket >= 0) close(socket);
  socket = -1;
}

}  // namespace

ScriptedPeer::ScriptedPeer() {
  Listening(true);
}

ScriptedPeer::~ScriptedPeer() {
  CloseSocket(m_Connection);
  CloseSocket(m_Listener);
}

// The port stays bound while nobody listens, so that no other test is given it.
void ScriptedPeer::Listening(bool on) {
  // A listening socket cannot be told to stop, so each change makes a new one. The first bind asks
  // for port 0, which lets the system choose, and getsockname reads back the port that later binds
  // use again.
  CloseSocket(m_Listener);
  m_Listener = socket(AF_INET, SOCK_STREAM, 0);
  SwitchOn(m_Listener, SOL_SOCKET, SO_REUSEADDR);
  sockaddr_in address{AF_INET, htons(m_Port), {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  Require(bind(m_Listener, generic, size) == 0 && getsockname(m_Listener, generic, &size) == 0, "bind");
  m_Port = ntohs(address.sin_port);
  if (on) Require(listen(m_Listener, 8) == 0, "listen");
}

bool ScriptedPeer::HasCaller() const {
  return Readable(m_Listener, 0);
}

void ScriptedPeer::Accept() {
  // Also empties the buffer, so half a packet from the old connection cannot run into the new one.
  HangUp();
  Require(Readable(m_Listener, kPatienceMs), "get a connection");
  m_Connection = accept(m_Listener, nullptr, nullptr);
  // Sends small writes at once, which a test that sends single bytes relies on.
  SwitchOn(m_Connection, IPPROTO_TCP, TCP_NODELAY);
}

void ScriptedPeer::HangUp() {
  CloseSocket(m_Connection);
  m_Buffer = {};
}

void ScriptedPeer::Send(std::span<const uint8_t> bytes) {
  // Without MSG_NOSIGNAL, writing to a closed connection would end the whole test program with
  // SIGPIPE.
  Require(send(m_Connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
}

Packet ScriptedPeer::Receive() {
  while (!m_Buffer.HavePacket()) Require(ReceiveMore(), "receive: the client has closed");
  return m_Buffer.TakePacket();
}

bool ScriptedPeer::SeesClose() {
  // Unread bytes give false without waiting.
  return m_Buffer.IsEmpty() && !ReceiveMore();
}

bool ScriptedPeer::ReceiveMore() {
  Require(Readable(m_Connection, kPatienceMs), "receive");
  std::array<uint8_t, 64 * 1024> bytes;
  const ssize_t count = recv(m_Connection, bytes.data(), bytes.size(), 0);
  if (count > 0) m_Buffer.DataReceive(std::span(bytes).first(count));
  // An orderly end gives 0 and an error such as a reset gives -1, and both count as closed.
  return count > 0;
}
