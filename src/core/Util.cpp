/*
 * Builds and reads message frames, formats timer text and numbers, and makes random orders. Pack
 * and UnPack mirror each other through the same pair of int32 helpers, and UnPack checks the
 * buffer before it reads a field.
 */
#include "core/Util.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/Format.h"

namespace Util {
namespace {

void AppendInt32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

int32_t ReadInt32(std::span<const uint8_t> bytes) {
  // The top byte is widened to unsigned first, since shifting it as an int could run into the sign
  // bit.
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24);
}

}  // namespace

std::vector<uint8_t> Pack(int32_t packetid, std::span<const uint8_t> body) {
  std::vector<uint8_t> frame;
  frame.reserve(HeaderSize + PacketIdSize + body.size());
  AppendInt32(frame, static_cast<uint32_t>(PacketIdSize + body.size()));
  AppendInt32(frame, static_cast<uint32_t>(packetid));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

bool UnPack(std::span<const uint8_t> buffer, int32_t& packet, std::vector<uint8_t>& body) {
  if (buffer.size() < HeaderSize + PacketIdSize) return false;
  const int32_t length = FrameLength(buffer);
  // The cmp functions compare by value; with plain operators a length of -1 would turn into a huge
  // unsigned number and pass the lower bound. Bytes after the frame are allowed.
  if (std::cmp_less(length, PacketIdSize) || std::cmp_greater(length, buffer.size() - HeaderSize)) return false;
  const auto content = buffer.subspan(HeaderSize, static_cast<size_t>(length));
  packet = FramePacketId(buffer);
  body.assign(content.begin() + PacketIdSize, content.end());
  return true;
}

int32_t FrameLength(std::span<const uint8_t> buffer) {
  return ReadInt32(buffer);
}

int32_t FramePacketId(std::span<const uint8_t> buffer) {
  return ReadInt32(buffer.subspan(HeaderSize));
}

std::string ParseSecond(int64_t second) {
  second = std::max<int64_t>(second, 0);
  return ToPadded(second / 60, 2) + ":" + ToPadded(second % 60, 2);
}

std::string StrParse(float value) {
  return ToFixed(value, 1);
}

std::vector<int> RandCount(int count) {
  // A negative count gives an empty list; unclamped it would become a huge size.
  std::vector<int> order(std::max(count, 0));
  std::iota(order.begin(), order.end(), 0);
  staticRandom.Shuffle(order);
  return order;
}

}  // namespace Util
