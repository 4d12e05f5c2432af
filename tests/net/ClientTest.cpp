/*
 * Joins the real network client to a peer that the test scripts, and gives tests the steps that
 * drive both ends. Construction loads the game's data, builds a bare popup by hand, points the
 * client at the peer's port and pumps frames until the two are connected. Everything runs on the
 * test's own thread, so a step that needs the client to act has to run frames for it.
 */
#include "net/ClientTest.h"

#include "app/CGUI_NetLoadingWin.h"
#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/Game.h"
#include "data/DBMgr.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Host.h"
#include "engine/widgets/Widgets.h"
#include "net/NetUnityService.h"
#include "net/WaitUntil.h"

using engine::Object;

ClientTest::ClientTest() {
  DBMgr::Inst().Initialize();
  DBMgr::Inst().LoadDataBase();

  Object& popup = Object::Create("PublicPoup_Win", Object::Create("Title"));
  Object::Create("PublicPoup_Ok_Btn", popup);
  Object::Create("PublicPoup_Ok_Label", popup).Add<engine::Label>();
  Object::Create("PublicPoup_Info_Label", popup).Add<engine::Label>();
  popup.Active(false);

  network.m_Port = peer.Port();
  network.GetHost();
  auto& onPacket = network.Owner().Require<NetUnityService>()->AppCallbackOnPacket;
  // The capture copies the callback installed before, so the client still handles each packet
  // after the flag is set.
  onPacket = [this, dispatch = onPacket](const Packet& packet) {
    m_Dispatched = true;
    dispatch(packet);
  };
  peer.Accept();
  PumpUntil(network.IsConnect);
  // The scripted peer stands for a server that has taken the login, so that a test may send whatever it likes.
  network.IsLogin = true;
}

ClientTest::~ClientTest() {
  engine::Host::Finish();
  Game::Stop();
}

void ClientTest::EnterGame() {
  engine::Layouts::LoadScene("Frame_Game");
  CNGUIManager::GetInstance().Init();
  RegisterWindow<CGUI_PublicPoupWin>();
  RegisterWindow<CGUI_NetLoadingWin>();
  RegisterWindow<CGUI_StageNetLoadingWin>();
  player.Popup = Window<CGUI_PublicPoupWin>();
}

// The flag is taken by reference and read again after each frame, so pass the live variable, not a
// copy of its value.
void ClientTest::PumpUntil(const bool& flag) {
  WaitUntil([&] {
    engine::World::Frame(0);
    return flag;
  });
}

void ClientTest::Drop() {
  peer.HangUp();
  PumpUntil(network.IsReconnectIng);
}

void ClientTest::AcceptReconnection() {
  RunSeconds(2.1f);
  peer.Accept();
  PumpUntil(network.IsConnect);
}

NetCommon::RequestLoginT ClientTest::AcceptAttempt() {
  AcceptReconnection();
  // Expect runs no frames, so the client has to send its login within this second.
  RunSeconds(1);
  return Expect<NetCommon::RequestLogin>();
}

void ClientTest::Deliver(std::vector<uint8_t> frame) {
  // Cleared before the send, or a flag left by an earlier packet would end the wait at once.
  m_Dispatched = false;
  peer.Send(frame);
  PumpUntil(m_Dispatched);
}

void ClientTest::AskFor(NetCommon::PacketID message) {
  if (!NetCommon::IsResponse(message)) return;
  // An entry that is already there keeps its count, so a request that the test really made is not
  // counted twice.
  network.RequestsInFlight.try_emplace(NetCommon::RequestOf(message), 1);
}

std::string ClientTest::PopupText() {
  const auto popup = engine::World::Find("PublicPoup_Win");
  return popup ? popup->Find<engine::Label>("PublicPoup_Info_Label")->Text() : "";
}

void ClientTest::TapPopupOk() {
  const auto button = engine::World::Find("PublicPoup_Win")->Find("PublicPoup_Ok_Btn");
  // Copied out, so the handler outlives any change that the click makes to the listener.
  const auto click = engine::Listener::Of(button).OnClick;
  click(*button);
}
