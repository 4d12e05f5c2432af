// How long each kind of message from a client may be, and the bounds of the fields that make it so. Almost every
// request holds a few numbers; the few that carry a text or a list are bounded by what the game puts in them. The
// server reads no message beyond the bound of its kind, and a handler measures a field before any other work on it, so
// that no peer makes the server decode more than a player ever sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocol/Enums_generated.h"

namespace server {

// Of a code that a player types: the save code's field takes 32 characters and the coupon's 24, of at most 4 bytes.
inline constexpr size_t kMostTypedCodeBytes = 32 * 4;
// Of an identifier that a device logs in or links with: a guest's is 32 signs, a games-service one 25.
inline constexpr size_t kMostIdentifierBytes = 128;
// Of what the client keeps for itself in a save code: a JSON text of a few figures.
inline constexpr size_t kMostClientStateBytes = 4096;
// Of the heroes that an evolution uses up: no recipe of the tables names more than 4.
inline constexpr size_t kMostMaterials = 16;
// The letters that a post list names, the oldest first; the others follow as those are taken. The client sends back no
// more of them.
inline constexpr size_t kMostLetters = 1000;

// The most bytes that the body of a message of that kind may have.
size_t LongestBody(NetCommon::PacketID id);

// The frame of a message of that kind whose texts and lists are as long as the game makes them, and whose numbers are
// at their greatest: what the bounds are measured against, by tests and benchmarks. A kind that carries only numbers
// gets an empty table. Naught after the table fills the body up to `bodySize` bytes, if that is more. Only tests and
// benchmarks use it, yet it lives beside the bounds, so that a field that a bound counts is filled in the same change.
std::vector<uint8_t> FullestMessage(NetCommon::PacketID id, size_t bodySize = 0);

}  // namespace server
