#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Settings.h"
#include "net/NetworkManager.h"
#include "net/ScriptedPeer.h"
#include "player/PlayerMgr.h"
#include "protocol/Account_generated.h"
#include "protocol/Messages.h"
#include "support/SceneTest.h"

// The network client, connected to a peer that the test plays. It starts in a title scene that holds only its popup.
// Game time passes only in RunSeconds, so a slow socket thread cannot make a wait run out.
class ClientTest : public SceneTest {
 protected:
  ClientTest();
  ~ClientTest() override;

  // Changes to the game scene, with only the message box and the wait windows registered.
  void EnterGame();

  // Runs frames that take no time until `flag` is set.
  static void PumpUntil(const bool& flag);
  // Hangs up on the client, which then tries to connect again.
  void Drop();
  // Takes the client's next attempt to connect, once the wait before it has passed.
  void AcceptReconnection();
  // The same, and then the login that the client sends first.
  NetCommon::RequestLoginT AcceptAttempt();
  // Has the peer send the frame, and returns once the client has dispatched it.
  void Deliver(std::vector<uint8_t> frame);
  // Has the peer answer as the server does, to a request in flight: the client counts one as sent if none is.
  template <class Object>
  void Answer(const Object& message) {
    AskFor(NetCommon::kPacketId<typename Object::TableType>);
    Deliver(NetCommon::Frame(message));
  }

  // The next request that the peer gets, which has to be of this kind.
  template <class Table>
  typename Table::NativeTableType Expect() {
    typename Table::NativeTableType request;
    const Packet packet = peer.Receive();
    EXPECT_STREQ(EnumNamePacketID(packet.ID), EnumNamePacketID(NetCommon::kPacketId<Table>));
    if (const Table* table = NetCommon::Read<Table>(packet.Message)) table->UnPackTo(&request);
    return request;
  }

  // The text of the scene's popup; empty while it is hidden.
  static std::string PopupText();
  static void TapPopupOk();

  ScriptedPeer peer;
  NetworkManager& network = NetworkManager::Inst();
  PlayerMgr& player = PlayerMgr::Inst();

 private:
  void AskFor(NetCommon::PacketID message);

  bool m_Dispatched = false;
};
