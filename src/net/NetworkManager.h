// The network client: every request leaves and every answer arrives through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/Enums_generated.h"

class NetworkManager {
 public:
  static NetworkManager& Inst();

  void QuitGame();
  void OpenLink();
  void ReConnect();
  void SendpaketList();
  void AccountLink();

  bool IsConnect = false;
  bool IsLogin = false;
  bool IsGetUserInfo = false;
  bool IsReconnectIng = false;
  bool NoGame = false;

  // Account, clock and tutorial
  void RequestLogin(NetCommon::LoginType type, NetCommon::LoginSubType subtype, const std::string& value,
                    const std::string& countryCode, NetCommon::Platform os, int clientVersion);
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
};
