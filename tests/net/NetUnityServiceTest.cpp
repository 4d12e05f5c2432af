/*
 * Tests the socket service on its own, against a scripted peer and without the game's network
 * manager. Both callbacks write to one list of strings, so a test checks packets and status events
 * together and in their order. The service works on the socket in the background, while what it
 * has received reaches the callbacks in a world frame. Most checks therefore let the traffic
 * settle, run one frame and look at what that frame delivered.
 */
#include "net/NetUnityService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Util.h"
#include "engine/scene/World.h"
#include "net/ScriptedPeer.h"
#include "net/WaitUntil.h"

namespace {

using Bytes = std::vector<uint8_t>;
using NetCommon::PacketID;
using testing::ElementsAre;

Bytes FrameOf(PacketID id, const Bytes& body = {}) {
  return Util::Pack(static_cast<int>(id), body);
}

Bytes operator+(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class Connection : public testing::Test {
 protected:
  Connection() {
    service.AppCallbackOnPacket = [this](const Packet& packet) {
      delivered.push_back(EnumNamePacketID(packet.ID) + std::string(packet.Message.begin(), packet.Message.end()));
    };
    service.AppCallbackOnStatusChanged = [this](NETWORK_EVENT event) {
      delivered.push_back(event == NETWORK_EVENT::Connected ? "connected" : "disconnected");
    };
  }
  // Runs before the members are destroyed, while the list that the callbacks write to still
  // exists.
  ~Connection() override { engine::World::Reset(); }

  void Open() {
    service.Connect("127.0.0.1", peer.Port());
    peer.Accept();
    ASSERT_THAT(NextFrame(), ElementsAre("connected"));
  }

  void Send(PacketID id, const Bytes& body = {}) { service.Send(FrameOf(id, body), id); }

  // What one frame delivers once nothing is in flight.
  std::vector<std::string> NextFrame() {
    // Waiting first keeps the result independent of how fast the socket is. The list is emptied as
    // it is returned, so each call shows only its own frame.
    WaitUntil([&] { return !service.InFlight(); });
    engine::World::Frame(0.1f);
    return std::exchange(delivered, {});
  }

  ScriptedPeer peer;
  NetUnityService& service = engine::Object::Create("Network").Add<NetUnityService>();
  std::vector<std::string> delivered;
};

TEST_F(Connection, AnAnswerSentByteByByteIsInFlightUntilItsLastByte) {
  Open();
  Send(PacketID::RequestPaues);
  EXPECT_FALSE(service.InFlight()) << "it is never answered";
  Send(PacketID::RequestLogin);
  // The check comes before each byte is sent, so it still holds when only the last byte is
  // missing.
  for (uint8_t byte : FrameOf(PacketID::ResponseLogin, {'!', '?'})) {
    EXPECT_TRUE(service.InFlight());
    peer.Send({&byte, 1});
    // Gives the service time to read this byte by itself, not joined to the next.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_THAT(NextFrame(), ElementsAre("ResponseLogin!?"));
}

TEST_F(Connection, AFrameDeliversOnePacketAndThenOneEvent) {
  Open();
  Send(PacketID::RequestLogin);
  peer.Receive();
  // Both packets and the close are there before the first frame. That frame hands over one packet
  // and the event, so the second packet arrives after the disconnect has been reported.
  peer.Send(FrameOf(PacketID::NotifyMsg) + FrameOf(PacketID::NotifyEvtList));
  peer.HangUp();
  EXPECT_THAT(NextFrame(), ElementsAre("NotifyMsg", "disconnected"));
  EXPECT_THAT(NextFrame(), ElementsAre("NotifyEvtList"));
  EXPECT_THAT(NextFrame(), ElementsAre());
}

// However quickly they come, an answer is handed over in the frame after its request, and so is the end of a close.
TEST_F(Connection, WhatComesDuringAFrameWaitsForTheNext) {
  Open();
  const auto answeredAtOnce = [&] {
    Send(PacketID::RequestLogin);
    peer.Receive();
    peer.Send(FrameOf(PacketID::ResponseLogin));
    WaitUntil([&] { return !service.InFlight(); });
    service.Close();
    WaitUntil([&] { return !service.InFlight(); });
  };
  // The exchange runs inside the frame, as its input step, and is complete before the frame ends.
  // Nothing may be delivered until the next one.
  engine::World::Frame(0.1f, {.input = answeredAtOnce});
  EXPECT_THAT(std::exchange(delivered, {}), ElementsAre());
  EXPECT_THAT(NextFrame(), ElementsAre("ResponseLogin", "disconnected"));
}

TEST_F(Connection, AnImpossibleLengthClosesItAndTheNextSessionStartsClean) {
  for (const Bytes& length : {Bytes{3, 0, 0, 0}, Bytes{0xFC, 0xFF, 0xFF, 0xFF}, Bytes{0xFF, 0xFF, 0xFF, 0x7F}}) {
    Open();
    Send(PacketID::RequestLogin);
    // Takes the login out of the way, since SeesClose returns false if any data is left to read.
    peer.Receive();
    // The packet ahead of the bad length is still delivered and the one behind it is lost. The
    // next round opens the same service again, which would fail if leftover bytes reached the new
    // session.
    peer.Send(FrameOf(PacketID::NotifyMsg) + length + FrameOf(PacketID::ResponseLogin));
    EXPECT_TRUE(peer.SeesClose());
    EXPECT_THAT(NextFrame(), ElementsAre("NotifyMsg", "disconnected"));
    EXPECT_THAT(NextFrame(), ElementsAre());
  }
}

TEST_F(Connection, AFailedConnectIsReportedOnce) {
  peer.Listening(false);
  // A port where nobody listens, a host name that should not resolve, and a port above 65535, the
  // highest that TCP has.
  const std::pair<const char*, int> endpoints[] = {{"127.0.0.1", peer.Port()}, {"nowhere", 9500}, {"127.0.0.1", 70000}};
  for (const auto& [host, port] : endpoints) {
    service.Connect(host, port);
    EXPECT_THAT(NextFrame(), ElementsAre("disconnected")) << host;
    // Closing after a failed connect must not report a second disconnect.
    service.Close();
    EXPECT_THAT(NextFrame(), ElementsAre()) << host;
  }
}

TEST_F(Connection, SendsInOrderWhateverTheSizeAndRightUpToAClose) {
  Open();
  const Bytes large(12 << 20, 7);
  // The 12 MiB are read only after both sends have returned, on this same thread, so a Send that
  // waited for the peer to take everything would hang here.
  Send(PacketID::RequestSaveCode, large);
  Send(PacketID::RequestPaues);
  EXPECT_TRUE(peer.Receive().Message == large);
  EXPECT_EQ(peer.Receive().ID, PacketID::RequestPaues);

  Send(PacketID::RequestAlbaLvUpdate);
  Send(PacketID::NotifyOffline_Stage);
  service.Close();
  EXPECT_EQ(peer.Receive().ID, PacketID::RequestAlbaLvUpdate);
  EXPECT_EQ(peer.Receive().ID, PacketID::NotifyOffline_Stage);
  EXPECT_TRUE(peer.SeesClose());
  EXPECT_THAT(NextFrame(), ElementsAre("disconnected"));
}

}  // namespace
