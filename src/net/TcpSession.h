// One TCP connection with an I/O thread of its own. No call waits for the network.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TcpSession {
 public:
  // Called on the I/O thread. Every session ends with exactly one OnClosed or OnError.
  class Listener {
   public:
    virtual void OnConnected() = 0;
    // Returns false to have the session closed.
    virtual bool OnDataReceived(std::span<const uint8_t> received) = 0;
    virtual void OnClosed() = 0;
    virtual void OnError(const std::string& reason) = 0;

   protected:
    ~Listener() = default;
  };

  // A state is left only after the listener has been told.
  enum class State { Connecting, Open, Closing, Closed };

  // Starts to connect. `host` is a numeric IPv4 address.
  TcpSession(const std::string& host, int port, Listener& listener);
  // Closes the session; the listener is not called after this returns.
  ~TcpSession();

  void Send(std::vector<uint8_t> data);
  // What was sent before still goes out, as far as the system takes it without waiting.
  void Close();
  State CurrentState() const;

 private:
  class Connection;
  std::unique_ptr<Connection> m_Connection;
};
