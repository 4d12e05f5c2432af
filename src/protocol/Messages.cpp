/*
 * Pairs each PacketID with its table type through the list in Messages.inc, and checks a body as
 * the table that its id names. The functions on requests and responses rely on numbering: a
 * response has the number that follows its request.
 */
#include "protocol/Messages.h"

#include <string_view>

#include "core/Util.h"
#include "protocol/Account_generated.h"
#include "protocol/Duel_generated.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Items_generated.h"
#include "protocol/Modes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Shop_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"

namespace NetCommon {
namespace {

// The null argument means that no file identifier is expected in the body. The second parameter is
// there for the specialization below.
template <class Table>
bool VerifyAs(flatbuffers::Verifier& verifier, const uint8_t*) {
  return verifier.VerifyBuffer<Table>(nullptr);
}

// The verifier does not check the alignment of a vector's elements. This is the only vector of 8-byte values.
template <>
bool VerifyAs<RequestOpenPost>(flatbuffers::Verifier& verifier, const uint8_t* body) {
  // The body must pass this check before PostPK is read, as the accessor follows offsets
  // unchecked.
  if (!verifier.VerifyBuffer<RequestOpenPost>(nullptr)) return false;
  const auto* keys = flatbuffers::GetRoot<RequestOpenPost>(body)->PostPK();
  // The body starts at a multiple of 8, so the distance from its start is enough: elements at byte
  // 24 pass, at byte 20 they do not.
  return !keys || keys->size() == 0 || (keys->Data() - body) % alignof(int64_t) == 0;
}

}  // namespace

bool IsResponse(PacketID id) {
  return std::string_view(EnumNamePacketID(id)).starts_with("Response");
}

// The bound is tested first, so adding 1 in ResponseOf cannot overflow.
bool IsAnswered(PacketID id) {
  return id < PacketID::MAX && IsResponse(ResponseOf(id));
}

// Subtracts in 64 bits, because the smallest 32-bit identifier minus 1 would overflow.
PacketID RequestOf(PacketID response) {
  return static_cast<PacketID>(static_cast<int64_t>(response) - 1);
}

PacketID ResponseOf(PacketID request) {
  return static_cast<PacketID>(static_cast<int32_t>(request) + 1);
}

std::string NameOf(PacketID id) {
  const std::string_view name = EnumNamePacketID(id);
  return name.empty() ? "message " + std::to_string(static_cast<int32_t>(id)) : std::string(name);
}

bool Verify(PacketID id, std::span<const uint8_t> body) {
  flatbuffers::Verifier verifier(body.data(), body.size());
  // Without a default, the compiler reports an identifier that the list lacks.
  switch (id) {
#define NETCOMMON_MESSAGE(Name) \
  case PacketID::Name:          \
    return VerifyAs<Name>(verifier, body.data());
#include "protocol/Messages.inc"
#undef NETCOMMON_MESSAGE
    case PacketID::None:
      break;
  }
  // Reached for None and for numbers that the list lacks, so an unknown kind is never sound.
  return false;
}

std::vector<uint8_t> FrameFinished(PacketID id, const flatbuffers::FlatBufferBuilder& builder) {
  return Util::Pack(static_cast<int32_t>(id), {builder.GetBufferPointer(), builder.GetSize()});
}

}  // namespace NetCommon
