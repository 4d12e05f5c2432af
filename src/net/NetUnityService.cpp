/*
 * Moves traffic between the socket thread and the game's callbacks. Received bytes collect in the
 * buffer, Throw cuts them into packets and queues them, and OnStep hands them on. Connect, Close,
 * Send and OnStep each call AdmitArrivals first, which fixes what the frame may see. Counts of
 * answers asked, queued and arrived let InFlight tell whether the server still owes one.
 */
#include "net/NetUnityService.h"

#include "base/Faults.h"
#include "core/Debug.h"
#include "engine/scene/Time.h"
#include "protocol/Messages.h"

void NetUnityService::Connect(const std::string& host, int port) {
  AdmitArrivals();
  // The old session's thread writes the buffer and the counters, so it must have ended before they
  // are cleared.
  m_TcpSession.reset();
  m_Buffer = {};
  m_Failure.clear();
  m_AnswersAsked = m_AnswersQueued = m_AnswersArrived = 0;
  m_TcpSession.reset(new TcpSession(host, port, *this));
}

void NetUnityService::Close() {
  AdmitArrivals();
  if (m_TcpSession) m_TcpSession->Close();
}

void NetUnityService::Send(std::vector<uint8_t> data, NetCommon::PacketID id) {
  if (!m_TcpSession) return;
  AdmitArrivals();
  if (NetCommon::IsAnswered(id)) ++m_AnswersAsked;
  m_TcpSession->Send(std::move(data));
}

bool NetUnityService::InFlight() const {
  const auto state = m_TcpSession ? m_TcpSession->CurrentState() : TcpSession::State::Closed;
  // On an open connection, 2 asked and 1 arrived means in flight. While it is opening or closing
  // the outcome itself is awaited, whatever the counts say.
  return state == TcpSession::State::Open ? m_AnswersArrived < m_AnswersAsked : state != TcpSession::State::Closed;
}

bool NetUnityService::IsOpen() const {
  return m_TcpSession && m_TcpSession->CurrentState() == TcpSession::State::Open;
}

void NetUnityService::OnStep() {
  AdmitArrivals();
  if (m_NetEventManager.HasMsg()) {
    const Packet packet = m_NetEventManager.DequeueNetworkMsg();
    if (AppCallbackOnPacket) Faults::Guard(EnumNamePacketID(packet.ID), [&] { AppCallbackOnPacket(packet); });
  }
  if (m_NetEventManager.HasEvent()) {
    const NETWORK_EVENT event = m_NetEventManager.DequeueNetworkEvent();
    if (AppCallbackOnStatusChanged) AppCallbackOnStatusChanged(event);
  }
}

void NetUnityService::AdmitArrivals() {
  const int64_t frame = engine::Time::FrameCount();
  // Only the first call in a frame admits anything; later ones must not let newer arrivals in.
  if (frame == m_AdmittedFrame) return;
  m_AdmittedFrame = frame;
  m_NetEventManager.Admit();
}

void NetUnityService::OnConnected() {
  m_NetEventManager.EnqueueNetworkEvent(NETWORK_EVENT::Connected);
}

bool NetUnityService::OnDataReceived(std::span<const uint8_t> received) {
  m_Buffer.DataReceive(received);
  Throw();
  if (m_Buffer.IsBroken()) Debug::LogError("the server sent a frame of impossible length");
  return !m_Buffer.IsBroken();
}

void NetUnityService::OnClosed() {
  m_NetEventManager.EnqueueNetworkEvent(NETWORK_EVENT::Disconnected);
}

void NetUnityService::OnError(const std::string& reason) {
  Debug::LogError("the connection failed: " + reason);
  m_Failure = reason;
  OnClosed();
}

void NetUnityService::Throw() {
  while (m_Buffer.HavePacket()) {
    Packet packet = m_Buffer.TakePacket();
    if (NetCommon::IsResponse(packet.ID)) ++m_AnswersQueued;
    m_NetEventManager.EnqueueNetworkMsg(std::move(packet));
  }
  // An answer has arrived only once the notices that were sent along with it are queued too.
  if (m_Buffer.IsEmpty()) m_AnswersArrived = m_AnswersQueued;
}
