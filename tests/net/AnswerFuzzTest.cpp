// Feeds the running game the server's own messages with bytes changed at random. Most changes still pass verification
// and carry odd values into the handlers; none may crash the game or end in a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "base/Faults.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "protocol/Messages.h"
#include "support/PlayTest.h"

namespace {

constexpr int kMutants = 20000;

Ref<NetUnityService> Service() {
  return NetworkManager::Inst().Owner().Get<NetUnityService>();
}

Packet Mutate(Packet packet, Random& random) {
  std::vector<uint8_t>& body = packet.Message;
  if (body.empty()) return packet;
  switch (random.Next(4)) {
    case 0:  // a few bytes anywhere
      for (int changes = 1 + random.Next(4); changes > 0; --changes) body[random.Next(Count(body))] = random.Next(256);
      break;
    case 1: {  // a scalar at an extreme
      constexpr int32_t kExtremes[] = {0, -1, 1, INT32_MAX, INT32_MIN, 1000000};
      const size_t at = random.Next(Count(body) / 4) * 4;
      if (at + 4 > body.size()) break;
      const int32_t value = kExtremes[random.Next(std::size(kExtremes))];
      std::memcpy(&body[at], &value, sizeof value);
      break;
    }
    case 2:  // cut short
      body.resize(random.Next(Count(body)));
      break;
    default:  // a message of another kind with this body
      packet.ID = static_cast<NetCommon::PacketID>(static_cast<int>(packet.ID) + random.Next(3) - 1);
      break;
  }
  return packet;
}

class AnswerFuzzSlow : public PlayTest {};

TEST_F(AnswerFuzzSlow, ChangedMessagesOfTheServerCrashNothing) {
  Start({.account = "late"});
  ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(Service()); }, 30));
  std::vector<Packet> heard;
  const auto deliver = Service()->AppCallbackOnPacket;
  Service()->AppCallbackOnPacket = [&heard, deliver](const Packet& packet) {
    heard.push_back(packet);
    deliver(packet);
  };
  Play("enter\n wait 5\n monkey 400");
  Service()->AppCallbackOnPacket = deliver;
  ASSERT_GT(heard.size(), 20u);

  // And every kind of message with nothing in it.
  for (NetCommon::PacketID id : NetCommon::EnumValuesPacketID()) {
    if (!NetCommon::IsResponse(id) && !std::string_view(EnumNamePacketID(id)).starts_with("Notify")) continue;
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(builder.EndTable(builder.StartTable())));
    heard.push_back({id, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}});
  }

  Random random(11);
  int sound = 0;
  for (int mutant = 0; mutant < kMutants; ++mutant) {
    const Packet packet = mutant < Count(heard) ? heard[mutant] : Mutate(random.Pick(heard), random);
    sound += NetCommon::Verify(packet.ID, packet.Message);
    if (const auto service = Service(); service && service->AppCallbackOnPacket) {
      Faults::Guard(EnumNamePacketID(packet.ID), [&] { service->AppCallbackOnPacket(packet); });
    }
    Driver().Frame();
  }
  // Otherwise the handlers were hardly reached. About a third pass on average, and the share moves with whatever the
  // monkey happened to tap, so the bound keeps well below it.
  EXPECT_GT(sound, kMutants / 4);
  Play("wait 5");
}

}  // namespace
