// Cuts the byte stream of a connection into messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/Enums_generated.h"

// One received message. Its body has not been verified yet.
struct Packet {
  NetCommon::PacketID ID = NetCommon::PacketID::None;
  std::vector<uint8_t> Message;
};

class ReceiveBuffer {
 public:
  static constexpr int32_t kMaxLength = 16 << 20;

  void DataReceive(std::span<const uint8_t> received);
  bool HavePacket() const;
  // Removes the frame at the front. Only while HavePacket.
  Packet TakePacket();

  // The frame at the front has an impossible length. Nothing marks the start of the next one, so the connection has to
  // be closed.
  bool IsBroken() const;
  // The kind and the body's length of the frame at the front, as soon as its head has arrived, before its body.
  struct Head {
    NetCommon::PacketID id;
    size_t bodySize;
  };
  std::optional<Head> FrontHead() const;
  bool IsEmpty() const { return Pending().empty(); }
  // The bytes held that no packet has taken yet.
  size_t Size() const { return Pending().size(); }

 private:
  std::span<const uint8_t> Pending() const { return std::span(backupBuffer).subspan(m_Taken); }

  std::vector<uint8_t> backupBuffer;
  size_t m_Taken = 0;  // bytes at the front that are already handed out
};
