// The network client: every request leaves and every answer arrives through it. Each section names its source file;
// what the answers do is in Answers.h.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/BuildSettings.h"
#include "app/UnitySingleTon.h"
#include "protocol/Enums_generated.h"

class FieldBox;
class NetUnityService;
struct Packet;
enum class NETWORK_EVENT : uint8_t;

class NetworkManager : public UnitySingleTon<NetworkManager> {
 public:
  static constexpr int version = 20;  // of the protocol

  // The connection (NetworkManager.cpp)

  // Connects for the first time, to m_Host and m_Port.
  void GetHost();
  void Connect();
  // Drops the request, without a word, while there is no connection.
  void Send(std::vector<uint8_t> data, NetCommon::PacketID packetid);
  void OnMessage(const Packet& packet);
  // Sends the requests of the pending book again.
  void SendpaketList();
  // Links the account to the games service, signing in first if need be.
  void AccountLink();
  void QuitGame();
  // Opens the game's page in the store.
  void OpenLink();

  // For the playtest driver: whether the next frame would have to wait for the server, whether a pause of the game
  // (Main::OnPause) would reach the server now for the account that the snapshot named, and a network failure.
  bool AnswersInFlight() const;
  bool SendsPause() const;
  void CutConnection();

  std::string m_Host = "127.0.0.1";
  int m_Port = 9500;
  std::string StoreLink{BuildSettings::StoreLink()};

  bool IsConnect = false;
  bool IsLogin = false;  // a login was answered, if only with a refusal
  bool IsGetUserInfo = false;
  bool IsReconnectIng = false;
  bool IsQuit = false;
  bool NoGame = false;  // the title must not lead into the game
  // The box that was shown last, which plays the reward of a box's answer.
  Ref<FieldBox> m_Fieldbox;
  // The pending book. No sender enters its request, because a purchase that is sent again would be made twice.
  std::vector<NetCommon::PacketID> PacketList;
  std::map<NetCommon::PacketID, std::vector<uint8_t>> PacketByteDic;

  // Losing and regaining it (NetworkReconnect.cpp)

  void OnStatusChanged(NETWORK_EVENT status);
  void ReConnect();
  // Logs in with the games-service identifier or else the guest's. False, and nothing sent, when neither is stored.
  bool LoginWithStoredIdentity();
  // The title's wait for the answer to its login or for the snapshot, which is as long as the reconnection's. When it
  // runs out, the start-up ends as it does when the connection is lost.
  engine::Task AwaitStartUpAnswer(const bool& answered, std::string_view question);
  // Why the title could not reach the server, which ends the game with a failure; empty while nothing says so.
  const std::string& Unreachable() const { return m_Unreachable; }

  // What the player is told (NetworkPopups.cpp). The last three values come only with a refused login.

  void PacketErrMsg(NetCommon::PacketResult result, int serverVersion = 0, int minute = 0, int64_t badendtime = 0);
  // The title scene's popup; nothing in the game scene. Its OK quits, unless it opens the store (`isUpdate`) or merely
  // closes (`onlyMsg`); `noGame` overrides both.
  void OpenIntroPopup(const std::string& info, bool isUpdate = false, bool noGame = false, bool onlyMsg = false);
  void ClosePublicPopup();
  // After a refusal that ends the start-up: makes sure that the title says so instead of waiting for ever.
  void AbandonStartUp();
  static bool InGameScene();

  // The senders (Requests.cpp). None waits for its answer; most cover the screen until the next message arrives.

  // Account, clock and tutorial
  void RequestLogin(NetCommon::LoginType type, NetCommon::LoginSubType subtype, const std::string& value,
                    NetCommon::Platform os = NetCommon::Platform::AOS, int clientVersion = version);
  void RequestUserInfo();
  void RequestSaveCode(const std::string& clientState);
  void RequestLoad(const std::string& saveCode);
  void RequestChangeNickname(const std::string& nickname);
  void RequestCouponUsing(const std::string& code);
  void RequestAccountLinked(const std::string& playerId);
  void RequestServerTime(int flag);  // 0 on entering the game, 1 on resume
  void RequestPaues();
  void RequestTutorialDone(int done);
  void RequestTutorialLogging(int state);
  void RequestDevMoney();
  void RequestDevSendPost();
  void RequestFBInviteReward();

  // Stages and rebirth
  void RequestC2SGold_Stage(int stage, const std::string& gold);
  void NotifyC2SGold_Stage(int stage, const std::string& gold);
  // The server keeps the stage and gold that were reported last, and knows nothing of what play did since. So the game
  // reports them with every spending of gold, ahead of the request that the gold pays for; before it ends or goes to
  // the background; and after a reconnection. Only from the game scene, whose figures are the player's.
  void ReportStageAndGold();
  void NotifyOffline_Stage(const std::string& gold, int beforeStage, int afterStage, int minutes);
  void RequestRewardMedal(int stage);
  void RequestOpenChestBox(int chestType);  // 1 tapped on the stage, 2 earned by a video
  void RequestRebirth(int stage, bool useJewel);
  void RequestChangeAttribute();

  // Heroes and squads
  void RequestShakeHeroMarket(bool isFree);
  void RequestBuyHero(int marketId);
  void RequestReinforceHero(int uid, NetCommon::MatterType payment, int level);
  void RequestReinforceHeroFromGold(int uid, int level);
  void RequestRecoverHero(int uid);
  void RequestSellHero(int uid);
  void RequestTransHero(int uid, const std::vector<int>& materials);
  void RequestTransHero(int uid);  // with a ticket
  void CreateRequestTransHeroGrade7(int uid, bool refresh, const std::vector<int>& materials);
  void CreateRequestTransHeroGrade7(int uid, bool refresh);  // with a ticket
  void RequestChangeHeroSlot(int uid, int use);              // use: 1 into the squad, 0 out of it
  void RequestBuyHeroSlot();
  void RequestBuyHeroWaitSlot();
  void RequestChangeSquad(int squad);
  void RequestRecoveryHero(int uid);
  void RequestCollection();

  // Items and magic
  void RequestShakeItemMarket(NetCommon::MatterType category, bool isFree);
  void RequestBuyItemInMarket(int itemId);
  void RequestReinforceItem(int uid, int level);
  void RequestSellItem(int uid);
  void RequestRecoverItem(int uid);
  void RequestBuyItemSlot();
  void RequestBuyItemWaitSlot();
  void RequestChangeItemSlot(int uid, int use);  // use: 1 into the inventory, 0 out of it
  void RequestTransItem(int uid);
  void RequestChangeItemSquad(int deck);
  void RequestBuyMagic(int magicId);
  void RequestBuyMagicSlot();
  void RequestEquipMagic(int magicId, int set, int slot);
  void RequestUnequipMagic(int magicId, int set);
  void RequestReinforceMagic(int magicId);

  // Shops and gacha
  void RequestBuyBuff(int buffId);
  void RequestSpendJewel(int spendType, const std::string& gold);
  void RequestBuyInJewelShop(int shopId);
  void RequestFreeMovie(int offerFlag);
  void RequestBuyMilesShop(int shopId);
  void RequestBuyInCourageShop(int shopType, NetCommon::MatterType payment);
  void RequestBuyCouragePoint();
  void RequestOwnBuy(NetCommon::OwnType ticket);

  // Dungeons and adventures
  void RequestEnterDungeon(int stageIndex);
  void RequestClearDungeon(int stageIndex);
  void RequestBuyDungeonKeySlot();
  void RequestStartAdventure(const std::vector<int>& heroUids, int allStatus);
  void RequestBoosterAdventure();
  void RequestRewardAdventure();
  void RequestChallengeDungeonStart(int stageId);
  void RequestChallengeDungeonReward(float score);

  // Duels and rankings
  void RequestPvpInfo();
  void RequestPvpRank();
  void RequestPvpTopRank();
  void RequestPvpRecord();
  void RequestPvpStart();
  void RequestPvpResult(bool isWin);
  void RequestPvpRecordReward();
  void RequestRanking(NetCommon::RankingType type);
  void RequestUserDetail(int accountKey);

  // Jobs, achievements, attendance, minigames and mail
  void RequestAlbaLvUpdate(int id, int level);
  void RequestAutoAlba(int id, NetCommon::MatterType payment);
  void RequestAchieveReward(int achieveId);
  void RequestScoreAchieve(int achieveId, int score);
  void RequestAttendInfo_TryAttend();
  void RequestMiniGame4();
  void RequestRewardMiniGame(int gameIndex, int grade = 0);
  void RequestPostList();
  void RequestOpenPost(const std::vector<int64_t>& mailUids);

 private:
  // The tests' peer plays a server that has been asked what it answers.
  friend class ClientTest;

  void OnCreate() override;

  // Whether the message is for the game: a notice always, an answer only to a request in flight, which it settles.
  // Logs an answer that is dropped.
  bool TakeAnswer(NetCommon::PacketID message);
  // Whether Send would send a request of this kind now, or drop it.
  bool Sends(NetCommon::PacketID packetid) const;
  void SettlePendingBook(NetCommon::PacketID answer);
  engine::Task SendPaketListTimmer();
  engine::Task GoogleAcountLink();

  void ForgetSession();
  void ReconnectFunc();
  void CannotReach(std::string_view reason);
  engine::Task ServerLogin();
  engine::Task ServerGetuserInfo();
  // Waits in real seconds until `flag` is set, or the seconds counted in ReconnectTimmer pass `limit`.
  engine::Task AwaitFlag(const bool& flag, int limit);

  void BlockEntry(const std::string& text, bool isUpdate);

  Ref<NetUnityService> m_GameServer;
  // The requests of this connection whose answers have yet to come, with the number of times each went out. An answer
  // to none of them is dropped; the server's notices come unasked.
  std::map<NetCommon::PacketID, int> RequestsInFlight;
  engine::TaskHandle m_Reconnection;
  int ReconnectTimmer = 0;  // in polls of a second
  int ReconnectCount = 0;   // attempts since the last connect
  bool isresend = false;
  bool m_ToldWhyBlocked = false;
  std::string m_Unreachable;
};
