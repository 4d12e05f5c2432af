// Helpers that the whole game shares: the message frame, the short text of big numbers, timer text and random orders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "base/Random.h"

namespace Util {

// A frame is [length][packet id][body]. Both numbers are little-endian int32; the length counts the id and the body.
inline constexpr size_t HeaderSize = 4;
inline constexpr size_t PacketIdSize = 4;

std::vector<uint8_t> Pack(int32_t packetid, std::span<const uint8_t> body);
// False, with the outputs untouched, when `buffer` does not start with a whole frame.
[[nodiscard]] bool UnPack(std::span<const uint8_t> buffer, int32_t& packet, std::vector<uint8_t>& body);
// The length field of a frame of which at least HeaderSize bytes are there.
int32_t FrameLength(std::span<const uint8_t> buffer);
// The packet id of a frame of which at least HeaderSize + PacketIdSize bytes are there.
int32_t FramePacketId(std::span<const uint8_t> buffer);

// One letter per factor of 1000 and one truncated decimal: 999, 1A, 1.2A, 999.9Z, 1AA.
std::string ParseString(const BigInteger& bigint);
// The labels of the element currencies: 999, 1.a, 5.b.
std::string ParseStringNoneDemicalPt(const BigInteger& bigint);

// The text readers come in two forms: Try... for text from outside, and one that throws std::invalid_argument.

// Reads plain digits or a text of ParseString, which keeps only the digits shown: 1234 comes back as 1200. A minus
// sign is dropped.
std::optional<BigInteger> TryParseBigInteger(std::string_view value);
BigInteger ParseBigInteger(std::string_view value);
// Reads a signed whole number, also in the exponent form "1.5E+20". No radix but 10 is supported.
std::optional<BigInteger> TryParseBigInteger(std::string_view value, int radix);
BigInteger ParseBigInteger(std::string_view value, int radix);
// The whole part of the printed value, and from 10^7 on only its first three digits. Not-a-number gives 0.
BigInteger ParseBigInteger(float value);
// Clamps to the range of int64.
int64_t ParseBigIntegerToLong(const BigInteger& value);

// "mm:ss", with as many minutes as it takes. A negative time shows as zero.
std::string ParseSecond(int64_t second);
// One rounded decimal: "2.0".
std::string StrParse(float value);

// Behind the two random orders. Seed it to repeat a run.
inline Random staticRandom{Random::FreshSeed()};

// 0 to count - 1 in random order.
std::vector<int> RandCount(int count);

// Moves the elements into a new list, in random order.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& inputList) {
  std::vector<T> shuffled;
  for (int index : RandCount(static_cast<int>(inputList.size()))) shuffled.push_back(std::move(inputList[index]));
  inputList.clear();
  return shuffled;
}

}  // namespace Util
