// The far end of a connection, played by the test itself on a free loopback port. A call that would wait for longer
// than a few seconds throws.
#pragma once

#include <cstdint>
#include <span>

#include "protocol/ReceiveBuffer.h"

class ScriptedPeer {
 public:
  ScriptedPeer();
  ~ScriptedPeer();

  int Port() const { return m_Port; }
  // While off, connections to the port are refused.
  void Listening(bool on);

  bool HasCaller() const;
  // Takes the next connection in place of the current one.
  void Accept();
  void HangUp();

  void Send(std::span<const uint8_t> bytes);
  Packet Receive();
  // Waits until the client has closed its end; false when data comes first.
  bool SeesClose();

 private:
  bool ReceiveMore();

  int m_Port = 0;
  int m_Listener = -1;
  int m_Connection = -1;
  ReceiveBuffer m_Buffer;
};
