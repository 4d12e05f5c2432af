// Any stream must give the same packets, and end in the same state, however the network splits it.
#include <algorithm>
#include <cstdlib>

#include "core/Util.h"
#include "protocol/ReceiveBuffer.h"

namespace {

// Packets are kept packed again, end to end, so one comparison covers their IDs, bodies and order.
struct Outcome {
  std::vector<uint8_t> framesAgain;
  bool broken = false;

  bool operator==(const Outcome&) const = default;
};

Outcome Receive(std::span<const uint8_t> stream, size_t pieceSize) {
  Outcome outcome;
  ReceiveBuffer buffer;
  for (size_t at = 0; at < stream.size(); at += pieceSize) {
    // The last piece may be shorter: 10 bytes in pieces of 4 arrive as 4, 4 and 2.
    buffer.DataReceive(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
    // One piece can complete several packets, so all are taken before the next arrives.
    while (buffer.HavePacket()) {
      const Packet packet = buffer.TakePacket();
      const auto frame = Util::Pack(static_cast<int32_t>(packet.ID), packet.Message);
      outcome.framesAgain.insert(outcome.framesAgain.end(), frame.begin(), frame.end());
    }
  }
  outcome.broken = buffer.IsBroken();
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::span stream(data + 1, size - 1);
  const Outcome whole = Receive(stream, stream.size());
  // The first byte gives pieces of 1 to 256 bytes; a size of 0 would never advance the loop.
  if (Receive(stream, data[0] + 1) != whole) std::abort();
  // The packets must repack to exactly the bytes that the stream begins with; what follows the
  // last packet is not compared.
  if (!std::ranges::equal(whole.framesAgain, stream.first(whole.framesAgain.size()))) std::abort();
  return 0;
}
