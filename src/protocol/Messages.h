// Ties each message table to its PacketID, for client and server alike. The tables are only declared here; code that
// reads or builds one includes the generated header of its topic (see Messages.inc).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "protocol/Enums_generated.h"

namespace NetCommon {

template <class Table>
inline constexpr PacketID kPacketId = PacketID::None;

#define NETCOMMON_MESSAGE(Name) \
  struct Name;                  \
  struct Name##T;               \
  template <>                   \
  inline constexpr PacketID kPacketId<Name> = PacketID::Name;
#include "protocol/Messages.inc"
#undef NETCOMMON_MESSAGE

template <class Table>
concept Message = kPacketId<Table>
!= PacketID::None;

bool IsResponse(PacketID id);
// Whether the server answers `id`, which it then does with id + 1.
bool IsAnswered(PacketID id);
// The request that a response answers. Any identifier from the wire may be given.
PacketID RequestOf(PacketID response);
// The response that answers a request of which IsAnswered holds.
PacketID ResponseOf(PacketID request);
// For a log: the name of a kind of message, or its number when the protocol has no such kind.
std::string NameOf(PacketID id);

// Whether `body` is a sound table of the kind that `id` names. The generated accessors check no bounds, so nothing
// reads a received body that has not passed this. The body must start at an address aligned to 8.
bool Verify(PacketID id, std::span<const uint8_t> body);

// The table in `body`, or null when the body is not sound.
template <Message Table>
const Table* Read(std::span<const uint8_t> body) {
  return Verify(kPacketId<Table>, body) ? flatbuffers::GetRoot<Table>(body.data()) : nullptr;
}

std::vector<uint8_t> FrameFinished(PacketID id, const flatbuffers::FlatBufferBuilder& builder);

// Finishes `builder` with `table` as its root and returns the frame to send.
template <Message Table>
std::vector<uint8_t> Frame(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Table> table) {
  builder.Finish(table);
  return FrameFinished(kPacketId<Table>, builder);
}

// The frame of a message given as a plain object (ResponseLoginT and so on).
template <class Object>
requires Message<typename Object::TableType> std::vector<uint8_t> Frame(const Object& message) {
  flatbuffers::FlatBufferBuilder builder;
  return Frame(builder, Object::TableType::Pack(builder, &message));
}

}  // namespace NetCommon
