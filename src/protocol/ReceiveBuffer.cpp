/*
 * Collects received bytes and hands out whole frames from the front. A frame is a header with a
 * length, then the packet id and the body; the length counts the id and the body but not the
 * header. Callers add bytes with DataReceive, then call TakePacket as long as HavePacket holds.
 */
#include "protocol/ReceiveBuffer.h"

#include <stdexcept>

#include "core/Util.h"

void ReceiveBuffer::DataReceive(std::span<const uint8_t> received) {
  if (IsBroken()) return;
  // Taken bytes are dropped here rather than in TakePacket, so the rest moves once per receive,
  // not once per packet.
  backupBuffer.erase(backupBuffer.begin(), backupBuffer.begin() + static_cast<ptrdiff_t>(m_Taken));
  m_Taken = 0;
  backupBuffer.insert(backupBuffer.end(), received.begin(), received.end());
}

bool ReceiveBuffer::HavePacket() const {
  if (Pending().size() < Util::HeaderSize || IsBroken()) return false;
  return Pending().size() - Util::HeaderSize >= static_cast<size_t>(Util::FrameLength(Pending()));
}

Packet ReceiveBuffer::TakePacket() {
  Packet packet;
  int32_t id = 0;
  if (!Util::UnPack(Pending(), id, packet.Message)) throw std::logic_error("no whole frame is buffered");
  packet.ID = static_cast<NetCommon::PacketID>(id);
  m_Taken += Util::HeaderSize + Util::PacketIdSize + packet.Message.size();
  return packet;
}

bool ReceiveBuffer::IsBroken() const {
  if (Pending().size() < Util::HeaderSize) return false;
  const int32_t length = Util::FrameLength(Pending());
  return length < static_cast<int32_t>(Util::PacketIdSize) || length > kMaxLength;
}

std::optional<ReceiveBuffer::Head> ReceiveBuffer::FrontHead() const {
  if (Pending().size() < Util::HeaderSize + Util::PacketIdSize || IsBroken()) return std::nullopt;
  const auto id = static_cast<NetCommon::PacketID>(Util::FramePacketId(Pending()));
  return Head{id, static_cast<size_t>(Util::FrameLength(Pending())) - Util::PacketIdSize};
}
