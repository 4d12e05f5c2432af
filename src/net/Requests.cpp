/*
 * Turns each call into a FlatBuffers table, frames it and hands it to NetworkManager::Send under
 * the packet identifier that belongs to the table's type. Two helpers do the sending: Tell lets
 * the game go on, while Ask also covers the screen. The table is built in the argument of the
 * helper, in one builder that all senders share, so requests must be built one after another on
 * one thread. Nothing is returned to the caller; the outcome arrives later as a message. A few
 * senders also read or mark the player's state on the way.
 */
#include "app/CNGUIManager.h"
#include "engine/platform/Device.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Account_generated.h"
#include "protocol/Duel_generated.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Items_generated.h"
#include "protocol/Messages.h"
#include "protocol/Modes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Shop_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"

using namespace NetCommon;

namespace {

constexpr int kTappedFieldBox = 1;
// The shop type to which a free draw applies in RequestBuyInCourageShop.
constexpr int kHeroDraw = 1;

// Holds the request that is being built, and is empty again once that is sent.
flatbuffers::FlatBufferBuilder builder;

// Sends a request while the game goes on.
template <class Table>
void Tell(flatbuffers::Offset<Table> request) {
  // The frame holds its own bytes, so the builder can be cleared before Send. It is then empty for
  // the next request whatever Send does with this one, even if it drops it.
  std::vector<uint8_t> frame = Frame(builder, request);
  builder.Clear();
  NetworkManager::Inst().Send(std::move(frame), kPacketId<Table>);
}

// Sends a request and covers the screen until the next message arrives.
template <class Table>
void Ask(flatbuffers::Offset<Table> request) {
  Tell(request);
  CNGUIManager::GetInstance().OpenNetLoading(false);
}

}  // namespace

// The meaning of the value follows the subtype: LoginWithStoredIdentity passes the games-service
// identifier with Google and the stored account with Guest. It goes without a cover; the
// reconnection waits on IsLogin instead.
void NetworkManager::RequestLogin(LoginType type, LoginSubType subtype, const std::string& value, Platform os,
                                  int clientVersion) {
  const auto language = static_cast<uint8_t>(engine::Device::Language());
  Tell(CreateRequestLoginDirect(builder, type, subtype, value.c_str(), language, os, clientVersion));
}

// ServerGetuserInfo sends this after the login and then waits on IsGetUserInfo, so it needs no
// cover of its own.
void NetworkManager::RequestUserInfo() {
  Tell(CreateRequestUserInfo(builder));
}

// The text is handed over as a C string, here as in the other senders that take text, so it would
// end at the first null character.
void NetworkManager::RequestSaveCode(const std::string& clientState) {
  Ask(CreateRequestSaveCodeDirect(builder, clientState.c_str()));
}

void NetworkManager::RequestLoad(const std::string& saveCode) {
  Ask(CreateRequestLoadDirect(builder, saveCode.c_str()));
}

void NetworkManager::RequestChangeNickname(const std::string& nickname) {
  Ask(CreateRequestChangeNicknameDirect(builder, nickname.c_str()));
}

void NetworkManager::RequestCouponUsing(const std::string& code) {
  Ask(CreateRequestCouponUsingDirect(builder, code.c_str()));
}

void NetworkManager::RequestAccountLinked(const std::string& playerId) {
  Ask(CreateRequestAccountLinkedDirect(builder, LoginSubType::Google, playerId.c_str()));
}

void NetworkManager::RequestServerTime(int flag) {
  Ask(CreateRequestServerTime(builder, flag));
}

void NetworkManager::RequestPaues() {
  Tell(CreateRequestPaues(builder));
}

void NetworkManager::RequestTutorialDone(int done) {
  Ask(CreateRequestTutorialDone(builder, done));
}

void NetworkManager::RequestTutorialLogging(int state) {
  Tell(CreateRequestTutorialLogging(builder, state));
}

void NetworkManager::RequestDevMoney() {
  Tell(CreateRequestDevMoney(builder));
}

void NetworkManager::RequestDevSendPost() {
  Tell(CreateRequestDevSendPost(builder, /*TitleCode=*/3, MatterType::Jewel, 1000));
}

void NetworkManager::RequestFBInviteReward() {
  Ask(CreateRequestFBInviteReward(builder));
}

void NetworkManager::RequestC2SGold_Stage(int stage, const std::string& gold) {
  // Opens the cover itself, before sending and with true, where Ask opens it afterwards with
  // false. Replacing the two lines by Ask would change both.
  CNGUIManager::GetInstance().OpenNetLoading(true);
  Tell(CreateRequestC2SGold_StageDirect(builder, stage, gold.c_str()));
}

// Carries the same figures as RequestC2SGold_Stage but leaves the screen free, so it can go out
// just ahead of another request.
void NetworkManager::NotifyC2SGold_Stage(int stage, const std::string& gold) {
  Tell(CreateNotifyC2SGold_StageDirect(builder, stage, gold.c_str()));
}

// Does nothing outside the game scene, so callers need not check the scene first. The gold travels
// as text because it is a BigInteger, which may outgrow the fixed-width integers.
void NetworkManager::ReportStageAndGold() {
  if (!InGameScene()) return;
  const PlayerMgr& player = PlayerMgr::Inst();
  NotifyC2SGold_Stage(player.Stage(), player.Gold().ToString());
}

// The gold comes first here, unlike in the other stage reports, and the two stages are plain
// integers that the compiler will not tell apart if swapped.
void NetworkManager::NotifyOffline_Stage(const std::string& gold, int beforeStage, int afterStage, int minutes) {
  Tell(CreateNotifyOffline_StageDirect(builder, gold.c_str(), beforeStage, afterStage, minutes));
}

void NetworkManager::RequestRewardMedal(int stage) {
  Ask(CreateRequestRewardMedal(builder, stage));
}

// Only the box tapped on the stage carries the player's gold and the gain; for any other type both
// fields are left out of the table.
void NetworkManager::RequestOpenChestBox(int chestType) {
  const bool fever = StageMgr::Inst().IsRetro;
  if (chestType != kTappedFieldBox) return Tell(CreateRequestOpenChestBox(builder, chestType, fever));
  const PlayerMgr& player = PlayerMgr::Inst();
  // A fifth of the quest gold, and at least 2. The division comes first and drops the remainder:
  // 1999 gives 199 and then 398, while 9 gives 0, which is raised to 2.
  const BigInteger gain = std::max<BigInteger>(player.AllQuestGold() / 10 * 2, 2);
  Tell(CreateRequestOpenChestBoxDirect(builder, chestType, fever, player.Gold().ToString().c_str(),
                                       gain.ToString().c_str()));
}

void NetworkManager::RequestRebirth(int stage, bool useJewel) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Marked before sending, so that if the connection is lost before the answer,
  // SettleInterruptions finds the mark, fails the rebirth and clears it.
  player.IsProgressRebirth = true;
  Ask(CreateRequestRevival(builder, useJewel, stage, player.Item_Increase_Medalbuff));
}

void NetworkManager::RequestChangeAttribute() {
  Ask(CreateRequestChangeAttribute(builder));
}

void NetworkManager::RequestShakeHeroMarket(bool isFree) {
  Ask(CreateRequestShakeHeroMarket(builder, isFree));
}

void NetworkManager::RequestBuyHero(int marketId) {
  Ask(CreateRequestBuyHero(builder, marketId));
}

// No cover goes up here or in the next three senders, so the player can send another before the
// first is answered.
void NetworkManager::RequestReinforceHero(int uid, MatterType payment, int level) {
  Tell(CreateRequestReinforceHero(builder, uid, payment, level));
}

void NetworkManager::RequestReinforceHeroFromGold(int uid, int level) {
  Tell(CreateRequestReinforceHeroFromGold(builder, uid, level));
}

void NetworkManager::RequestRecoverHero(int uid) {
  Tell(CreateRequestRecoverHero(builder, uid));
}

void NetworkManager::RequestSellHero(int uid) {
  Tell(CreateRequestSellHero(builder, uid));
}

// The two overloads differ in the ticket field: 0 with a list of materials, 1 with none. An empty
// list still goes out as an empty vector, whereas the ticket's overload leaves the field out.
void NetworkManager::RequestTransHero(int uid, const std::vector<int>& materials) {
  Tell(CreateRequestTransHeroDirect(builder, uid, /*UseTransTicket=*/0, &materials));
}

void NetworkManager::RequestTransHero(int uid) {
  Tell(CreateRequestTransHero(builder, uid, /*UseTransTicket=*/1));
}

void NetworkManager::CreateRequestTransHeroGrade7(int uid, bool refresh, const std::vector<int>& materials) {
  Ask(CreateRequestTransHeroGrade7Direct(builder, uid, /*Ticket=*/false, refresh, &materials));
}

void NetworkManager::CreateRequestTransHeroGrade7(int uid, bool refresh) {
  // The qualification is needed: inside the class the plain name finds this method's own
  // overloads, which hide the generated function of the same name.
  Ask(NetCommon::CreateRequestTransHeroGrade7(builder, uid, /*Ticket=*/true, refresh));
}

// The squad is the one PlayerMgr holds at the moment of sending, so select the intended squad
// before calling.
void NetworkManager::RequestChangeHeroSlot(int uid, int use) {
  Ask(CreateRequestChangeHeroSlot(builder, PlayerMgr::Inst().NowSquardNum, uid, use));
}

void NetworkManager::RequestBuyHeroSlot() {
  Ask(CreateRequestBuyHeroSlot(builder));
}

void NetworkManager::RequestBuyHeroWaitSlot() {
  Ask(CreateRequestBuyHeroWaitSlot(builder));
}

void NetworkManager::RequestChangeSquad(int squad) {
  Ask(CreateRequestChangeSquad(builder, squad));
}

// Not the same as RequestRecoverHero: it sends another table under another packet identifier, and
// covers the screen.
void NetworkManager::RequestRecoveryHero(int uid) {
  Ask(CreateRequestRecoveryHero(builder, uid));
}

void NetworkManager::RequestCollection() {
  Tell(CreateRequestCollection(builder));
}

void NetworkManager::RequestShakeItemMarket(MatterType category, bool isFree) {
  Ask(CreateRequestShakeItemMarket(builder, category, isFree));
}

void NetworkManager::RequestBuyItemInMarket(int itemId) {
  Ask(CreateRequestBuyItemInMarket(builder, itemId));
}

// The one item request that leaves the screen free, so several level-ups can be on their way at
// once.
void NetworkManager::RequestReinforceItem(int uid, int level) {
  Tell(CreateRequestReinforceItem(builder, uid, level));
}

void NetworkManager::RequestSellItem(int uid) {
  Ask(CreateRequestSellItem(builder, uid));
}

void NetworkManager::RequestRecoverItem(int uid) {
  Ask(CreateRequestRecoverItem(builder, uid));
}

void NetworkManager::RequestBuyItemSlot() {
  Ask(CreateRequestBuyItemSlot(builder));
}

void NetworkManager::RequestBuyItemWaitSlot() {
  Ask(CreateRequestBuyItemWaitSlot(builder));
}

// The table takes the item before the squad, the reverse of RequestChangeHeroSlot. All are
// integers, so a swap would compile.
void NetworkManager::RequestChangeItemSlot(int uid, int use) {
  Ask(CreateRequestChangeItemSlot(builder, uid, PlayerMgr::Inst().NowItemSquardNum, use));
}

void NetworkManager::RequestTransItem(int uid) {
  Ask(CreateRequestTransItem(builder, uid));
}

void NetworkManager::RequestChangeItemSquad(int deck) {
  Ask(CreateRequestChangeItemDeck(builder, deck));
}

void NetworkManager::RequestBuyMagic(int magicId) {
  Ask(CreateRequestBuyMagic(builder, magicId));
}

void NetworkManager::RequestBuyMagicSlot() {
  Ask(CreateRequestBuyMagicSlot(builder));
}

void NetworkManager::RequestEquipMagic(int magicId, int set, int slot) {
  // The table wants the set before the magic, while this method takes the magic first; both are
  // integers, so keep the order with care. RequestUnequipMagic turns them round in the same way.
  Ask(CreateRequestEquipMagic(builder, set, magicId, slot));
}

void NetworkManager::RequestUnequipMagic(int magicId, int set) {
  Ask(CreateRequestUnequipMagic(builder, set, magicId));
}

void NetworkManager::RequestReinforceMagic(int magicId) {
  Ask(CreateRequestReinforceMagic(builder, magicId));
}

void NetworkManager::RequestBuyBuff(int buffId) {
  Ask(CreateRequestBuyBuff(builder, buffId));
}

void NetworkManager::RequestSpendJewel(int spendType, const std::string& gold) {
  Tell(CreateRequestSpendJewelDirect(builder, spendType, gold.c_str()));
}

void NetworkManager::RequestBuyInJewelShop(int shopId) {
  Ask(CreateRequestBuyInJewelShop(builder, shopId));
}

void NetworkManager::RequestFreeMovie(int offerFlag) {
  Ask(CreateRequestFreeMovie(builder, offerFlag));
}

void NetworkManager::RequestBuyMilesShop(int shopId) {
  Ask(CreateRequestBuyMilesShop(builder, shopId));
}

void NetworkManager::RequestBuyInCourageShop(int shopType, MatterType payment) {
  // The free draw replaces the payment for shop type 1 only: with IsFreeGacha set, type 1 goes out
  // with None, while type 2 still goes out with the payment that the caller chose. The flag is
  // only read here, not cleared.
  const bool isFree = shopType == kHeroDraw && PlayerMgr::Inst().IsFreeGacha;
  Ask(CreateRequestBuyInCourageShop(builder, isFree ? MatterType::None : payment, shopType));
}

void NetworkManager::RequestBuyCouragePoint() {
  Ask(CreateRequestBuyCouragePoint(builder));
}

void NetworkManager::RequestOwnBuy(OwnType ticket) {
  // The table holds the ticket as a plain byte, and a scoped enum does not convert by itself.
  Ask(CreateRequestOwnBuy(builder, static_cast<uint8_t>(ticket)));
}

void NetworkManager::RequestEnterDungeon(int stageIndex) {
  Ask(CreateRequestEnterDungeon(builder, stageIndex));
}

void NetworkManager::RequestClearDungeon(int stageIndex) {
  Ask(CreateRequestClearDungeon(builder, stageIndex));
}

// The table has another name than the method, so look for RequestBuyMaxDungeonTicket when
// following this request. RequestRebirth and RequestChangeItemSquad differ from their tables
// likewise.
void NetworkManager::RequestBuyDungeonKeySlot() {
  Ask(CreateRequestBuyMaxDungeonTicket(builder));
}

// The list is copied into the builder during the call, so the caller may change or drop it
// afterwards.
void NetworkManager::RequestStartAdventure(const std::vector<int>& heroUids, int allStatus) {
  Ask(CreateRequestStartAdventureDirect(builder, &heroUids, allStatus));
}

void NetworkManager::RequestBoosterAdventure() {
  Ask(CreateRequestBoosterAdventure(builder));
}

void NetworkManager::RequestRewardAdventure() {
  Ask(CreateRequestRewardAdventure(builder));
}

void NetworkManager::RequestChallengeDungeonStart(int stageId) {
  Ask(CreateRequestChallengeDungeonStart(builder, stageId));
}

// A float keeps whole numbers exactly only up to 16,777,216; larger scores may arrive rounded.
void NetworkManager::RequestChallengeDungeonReward(float score) {
  Ask(CreateRequestChallengeDungeonReward(builder, score));
}

void NetworkManager::RequestPvpInfo() {
  Ask(CreateRequestPvpInfo(builder));
}

void NetworkManager::RequestPvpRank() {
  Ask(CreateRequestPvpRank(builder));
}

void NetworkManager::RequestPvpTopRank() {
  Ask(CreateRequestPvpTopRank(builder));
}

void NetworkManager::RequestPvpRecord() {
  Ask(CreateRequestPvpRecord(builder));
}

void NetworkManager::RequestPvpStart() {
  Ask(CreateRequestPvpStart(builder));
}

void NetworkManager::RequestPvpResult(bool isWin) {
  Ask(CreateRequestPvpResult(builder, isWin));
}

void NetworkManager::RequestPvpRecordReward() {
  Ask(CreateRequestPvpRecordReward(builder));
}

void NetworkManager::RequestRanking(RankingType type) {
  Ask(CreateRequestRanking(builder, type));
}

void NetworkManager::RequestUserDetail(int accountKey) {
  Ask(CreateRequestUserDetail(builder, accountKey));
}

void NetworkManager::RequestAlbaLvUpdate(int id, int level) {
  Tell(CreateRequestAlbaLvUpdate(builder, id, level));
}

void NetworkManager::RequestAutoAlba(int id, MatterType payment) {
  Ask(CreateRequestAutoAlba(builder, id, payment));
}

void NetworkManager::RequestAchieveReward(int achieveId) {
  Tell(CreateRequestAchieveReward(builder, achieveId));
}

void NetworkManager::RequestScoreAchieve(int achieveId, int score) {
  Tell(CreateRequestScoreAchieve(builder, achieveId, score));
}

// Sends nothing during two phases of the tutorial and does not tell the caller, who must not count
// on an answer.
void NetworkManager::RequestAttendInfo_TryAttend() {
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  if (phase == TutorialPhase::Tutorial_Skill || phase == TutorialPhase::Tutorial_GiveHero) return;
  Tell(CreateRequestAttendInfo_TryAttend(builder));
}

// Also sent by SettleInterruptions after each reconnection, so it can go out without any tap of
// the player.
void NetworkManager::RequestMiniGame4() {
  Ask(CreateRequestMiniGame4(builder));
}

void NetworkManager::RequestRewardMiniGame(int gameIndex, int grade) {
  Ask(CreateRequestRewardMiniGame(builder, gameIndex, grade));
}

void NetworkManager::RequestPostList() {
  Ask(CreateRequestPostList(builder));
}

// One request opens several mails. Their identifiers are 64 bits wide, unlike those of heroes and
// items, and must not pass through an int on the way here.
void NetworkManager::RequestOpenPost(const std::vector<int64_t>& mailUids) {
  Ask(CreateRequestOpenPostDirect(builder, &mailUids));
}
