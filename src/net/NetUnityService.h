// The connection to the game server as the main thread sees it: what the socket thread has received is handed to the
// callbacks, at most one packet and then one event a frame. A frame hands over only what had come by the time the
// game first turned to the connection in it: what comes later, such as the answer to a request of the same frame, waits
// for the next, so that the frame that handles an answer does not hang on how quickly the server gave it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "net/NetEventManager.h"
#include "net/TcpSession.h"

class NetUnityService : public engine::Component, private TcpSession::Listener {
 public:
  using StatusChangedHandler = std::function<void(NETWORK_EVENT)>;
  using PacketHandler = std::function<void(const Packet&)>;

  // Starts a new session in place of the current one. What is queued is still delivered.
  void Connect(const std::string& host, int port);
  void Close();
  void Send(std::vector<uint8_t> data, NetCommon::PacketID id);

  // Whether the socket thread has yet to queue an answer, or the outcome of Connect or Close.
  bool InFlight() const;
  // Whether what is sent now goes out. The game hears of a close only a frame or more later.
  bool IsOpen() const;
  // Why the last session ended, in the system's words; empty when it closed without an error. It is set before the
  // session's end is queued, so it can be read once that has been handed over.
  const std::string& Failure() const { return m_Failure; }

  StatusChangedHandler AppCallbackOnStatusChanged;
  PacketHandler AppCallbackOnPacket;

 private:
  void OnStep() override;
  void OnDestroy() override { m_TcpSession.reset(); }

  // These run on the socket thread.
  void OnConnected() override;
  bool OnDataReceived(std::span<const uint8_t> received) override;
  void OnClosed() override;
  void OnError(const std::string& reason) override;
  void Throw();
  // On the main thread, before whatever it does with the connection.
  void AdmitArrivals();

  NetEventManager m_NetEventManager;
  ReceiveBuffer m_Buffer;   // the socket thread's
  int m_AnswersQueued = 0;  // the socket thread's
  std::atomic<int> m_AnswersArrived = 0;
  int m_AnswersAsked = 0;
  int64_t m_AdmittedFrame = -1;
  std::string m_Failure;
  std::unique_ptr<TcpSession> m_TcpSession;  // last, so that its thread ends before the rest is destroyed
};
