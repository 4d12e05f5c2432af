#include "net/NetworkManager.h"

#include "app/CNGUIManager.h"
#include "core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "net/Answers.h"
#include "net/NetUnityService.h"
#include "player/PlayerMgr.h"

using NetCommon::PacketID;

void NetworkManager::OnCreate() {
  ClosePublicPopup();
}

bool NetworkManager::InGameScene() {
  return engine::World::SceneName() == "Frame_Game";
}

void NetworkManager::GetHost() {
  m_GameServer = Owner().GetOrAdd<NetUnityService>();
  m_GameServer->AppCallbackOnStatusChanged = [this](NETWORK_EVENT status) { OnStatusChanged(status); };
  m_GameServer->AppCallbackOnPacket = [this](const Packet& packet) { OnMessage(packet); };
  Connect();
}

// The answers that the last connection owed are lost with it; the reconnection makes up for them.
void NetworkManager::Connect() {
  RequestsInFlight.clear();
  m_GameServer->Connect(m_Host, m_Port);
}

// Until the login is answered, the server takes nothing else on a new connection: the rest is lost, as it is while
// the game has no connection, and the reconnection makes up for it.
void NetworkManager::Send(std::vector<uint8_t> data, PacketID packetid) {
  if (!Sends(packetid)) return;
  if (NetCommon::IsAnswered(packetid)) ++RequestsInFlight[packetid];
  m_GameServer->Send(std::move(data), packetid);
}

bool NetworkManager::Sends(PacketID packetid) const {
  return IsConnect && (IsLogin || packetid == PacketID::RequestLogin);
}

bool NetworkManager::AnswersInFlight() const {
  return m_GameServer && m_GameServer->InFlight();
}

// The game sends it in the game scene only, and what it sends into a connection that is already closed is lost
// although the game has not heard of the close yet.
bool NetworkManager::SendsPause() const {
  return InGameScene() && Sends(PacketID::RequestPaues) && IsGetUserInfo && m_GameServer && m_GameServer->IsOpen();
}

void NetworkManager::CutConnection() {
  if (m_GameServer) m_GameServer->Close();
}

void NetworkManager::OnMessage(const Packet& packet) {
  if (!TakeAnswer(packet.ID)) return;
  SettlePendingBook(packet.ID);
  if (packet.ID == PacketID::ResponseC2SGold_Stage) CNGUIManager::GetInstance().CloseNetLoading(true);
  AllAnswers().Dispatch(packet);
}

bool NetworkManager::TakeAnswer(PacketID message) {
  if (!NetCommon::IsResponse(message)) return true;
  const auto request = RequestsInFlight.find(NetCommon::RequestOf(message));
  if (request == RequestsInFlight.end()) {
    Debug::LogError(Format("dropped a {0} that was not asked for", EnumNamePacketID(message)));
    return false;
  }
  if (--request->second == 0) RequestsInFlight.erase(request);
  return true;
}

void NetworkManager::SettlePendingBook(PacketID answer) {
  const PacketID request = NetCommon::RequestOf(answer);
  if (std::erase(PacketList, request) > 0) PacketByteDic.erase(request);
  if (PacketList.empty() || PacketByteDic.empty()) CNGUIManager::GetInstance().CloseNetLoading(false);
  if (PacketList.size() != PacketByteDic.size()) {
    PacketList.clear();
    PacketByteDic.clear();
  }
}

void NetworkManager::SendpaketList() {
  if (!isresend) StartTask(SendPaketListTimmer());
}

engine::Task NetworkManager::SendPaketListTimmer() {
  constexpr size_t kBurst = 25;
  isresend = true;
  const auto ids = PacketList;
  const auto frames = PacketByteDic;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0 && i % kBurst == 0) co_await engine::RealSeconds(1.1);
    if (frames.contains(ids[i])) Send(frames.at(ids[i]), ids[i]);
  }
  isresend = false;
}

void NetworkManager::AccountLink() {
  StartTask(GoogleAcountLink());
}

engine::Task NetworkManager::GoogleAcountLink() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Not a sign-in for login: the identifier is kept once the server has linked it, and until then the account is
  // known by its guest identity only. A request lost with the connection would else leave the game logging in by an
  // identifier that the server has never heard of.
  player.GooglePlayInit(false);
  while (!player.IsGoogleLogin()) {
    // A later sign-in, made for another reason, must not link the account.
    if (!engine::GamesService::Inst().IsSigningIn()) co_return;
    co_await engine::Seconds(1);
  }
  RequestAccountLinked(player.GetUserGoogleId());
  co_await engine::EndOfFrame();
}

void NetworkManager::QuitGame() {
  IsQuit = true;
  // What was earned since the last report would end with the connection.
  ReportStageAndGold();
  CutConnection();
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetAllAlarm();
  // The title has not restored the boosts yet, so storing them there would erase them.
  if (InGameScene()) {
    engine::Secure().Set("LogoutTime", std::to_string(player.GameTime.Ticks()));
    player.SaveGameSpeedMinutes();
  }
  engine::Host::Quit();
}

void NetworkManager::OpenLink() {
  if (!StoreLink.empty()) engine::Device::OpenLink(StoreLink);
}
