// Takes any bytes as a frame, and as the body of a message. A body that passes verification has all its fields read,
// and its texts written again.
#include <algorithm>
#include <cstdlib>

#include "core/Util.h"
#include "protocol/Account_generated.h"
#include "protocol/Duel_generated.h"
#include "protocol/Figures.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Items_generated.h"
#include "protocol/Messages.h"
#include "protocol/Modes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Shop_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"

namespace {

template <class Table>
void ReadEveryField(std::span<const uint8_t> body) {
  if (const Table* table = NetCommon::Read<Table>(body)) delete table->UnPack();
}

constexpr void (*kReaders[])(std::span<const uint8_t>) = {
#define NETCOMMON_MESSAGE(Name) ReadEveryField<NetCommon::Name>,
#include "protocol/Messages.inc"
#undef NETCOMMON_MESSAGE
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t id = 0;
  std::vector<uint8_t> body;
  if (Util::UnPack({data, size}, id, body)) {
    if (!std::ranges::equal(Util::Pack(id, body), std::span(data, body.size() + 8))) std::abort();
    const auto kind = static_cast<NetCommon::PacketID>(id);
    // A body that the game takes is written again when a text in it is cut, and that must read as well.
    if (NetCommon::Verify(kind, body)) {
      NetCommon::ForEachTextFigure(kind, body, [](const NetCommon::TextFigure& text) { text.Set("0"); });
      if (!NetCommon::Verify(kind, body)) std::abort();
    }
  }

  // Chance rarely finds a length and an identifier that fit, so the first byte picks a table for the rest.
  if (size > 0) kReaders[data[0] % std::size(kReaders)](std::vector<uint8_t>(data + 1, data + size));
  return 0;
}
