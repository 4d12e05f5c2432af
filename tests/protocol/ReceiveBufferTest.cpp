/*
 * Feeds the receive buffer byte streams cut at different places, and bare length prefixes, to
 * check when it hands out frames and when it reports itself broken.
 */
#include "protocol/ReceiveBuffer.h"

#include <gtest/gtest.h>

#include "core/Util.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ReceiveBuffer, HandsOutAFrameWithItsLastByteWhereverTheStreamIsSplit) {
  const std::vector<Bytes> bodies = {{1, 2, 3}, {}, {4}};
  Bytes stream;
  std::vector<size_t> ends;
  for (const Bytes& body : bodies) {
    std::ranges::copy(Util::Pack(3, body), std::back_inserter(stream));
    ends.push_back(stream.size());
  }

  for (size_t split = 0; split <= stream.size(); ++split) {
    ReceiveBuffer buffer;
    std::vector<Bytes> received;
    const auto feed = [&](std::span<const uint8_t> piece) {
      buffer.DataReceive(piece);
      while (buffer.HavePacket()) received.push_back(buffer.TakePacket().Message);
    };
    feed(std::span(stream).first(split));
    // Counts the frames that end at or before the split: a split right at ends[0] expects one
    // frame, a byte earlier none.
    EXPECT_EQ(std::ssize(received), std::ranges::upper_bound(ends, split) - ends.begin()) << split;
    feed(std::span(stream).subspan(split));
    EXPECT_EQ(received, bodies) << split;
    EXPECT_TRUE(buffer.IsEmpty());
  }
}

TEST(ReceiveBuffer, BreaksOnALengthOutOfRange) {
  // Lengths are little-endian. The smallest accepted is 4 and the largest 0x01000000, or 16777216;
  // 3 and 16777217 lie just outside. The last case would be -4 if read as a signed number.
  const std::pair<Bytes, bool> cases[] = {{{0, 0, 0, 0}, true},
                                          {{3, 0, 0, 0}, true},
                                          {{4, 0, 0, 0}, false},
                                          {{0, 0, 0, 1}, false},
                                          {{1, 0, 0, 1}, true},
                                          {{0xFF, 0xFF, 0xFF, 0x7F}, true},
                                          {{0xFC, 0xFF, 0xFF, 0xFF}, true}};
  for (const auto& [length, broken] : cases) {
    ReceiveBuffer buffer;
    buffer.DataReceive(length);
    EXPECT_EQ(buffer.IsBroken(), broken) << testing::PrintToString(length);
    // Holds for the accepted lengths as well, as nothing has followed them yet.
    EXPECT_FALSE(buffer.HavePacket());
  }
}

}  // namespace
