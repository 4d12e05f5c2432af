// The one owner of the player's state on the client. Screens and the battle read it; server answers write it.
// Each section names the source file that implements it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/BigInteger.h"
#include "base/DateTime.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "core/SingleTon.h"
#include "data/GameTypes.h"
#include "player/PlayerTypes.h"

namespace engine {
class Font;
class Label;
class Object;
}  // namespace engine

namespace NetCommon {
enum class MatterType : uint8_t;
enum class RankingType : uint8_t;
struct Data_UserBaseInfo;
struct ResponseBuyItemInMarket;
struct ResponseRevival;
struct ResponseUserInfo;
}  // namespace NetCommon

class CGUI_PublicPoupWin;
class FieldObjectComponent;
class FSMObject;
class PVPMyRankCellData;
class PVPRecordCellData;
class PVPTopRankCellData;
class RankingCellData;
struct DBAchieve;
struct DBAttend;
struct DBQuest;
enum class AchieveType;
enum class DailyAchievementType;
enum class ItemType;
enum class PassiveSkillType;

class PlayerMgr : public MgrBase<PlayerMgr> {
 public:
  static constexpr int kSquadCount = 3;  // hero squads, and item loadouts
  static constexpr int kChallengeStageCount = 20;
  static constexpr int kAchieveChainCount = 6;

  // Life cycle and the battle field (PlayerMgr.cpp)

  // Restores what the device keeps. Runs once, at the first login answer.
  bool Initialize() override;
  void Update();
  // Clears the battle field.
  void Reset();
  void FieldObjHit();

  bool IsFirstLogin = false;
  bool IsGameStart = false;
  std::vector<Ref<FSMObject>> PlayerTeamObj;
  std::vector<Ref<FSMObject>> EnemyTeamObj;
  std::vector<Ref<FieldObjectComponent>> FieldObjects;
  Vec3 EndPointPos{18, 0.8f, 0};
  std::string RespwanText;
  std::string RespwanIcon;
  float FieldBoxtimmer = 0;
  bool FieldBoxView = false;

  // What the server knows (PlayerSnapshot.cpp)

  // An absent profile counts as an empty one.
  void PlayerServerUserDataSetting(const NetCommon::Data_UserBaseInfo* userdata);
  void PlayerServerDataSetting(const NetCommon::ResponseUserInfo& info);

  // Currencies (PlayerCurrencies.cpp). The setters store the balance; the Set operations also redraw its displays.

  const BigInteger& Gold() const { return m_Gold; }
  void Gold(const BigInteger& value);
  const BigInteger& Medal() const { return m_Medal; }
  void Medal(const BigInteger& value);
  int Dia() const { return m_Dia; }
  void Dia(int value);
  // Zero for a type that is no element.
  const BigInteger& Elemental(ElementalType type) const;
  // Ignores a type that is no element.
  void Elemental(ElementalType type, const BigInteger& value);
  const BigInteger& Wind() const { return Elemental(ElementalType::Wind); }
  void Wind(const BigInteger& value) { Elemental(ElementalType::Wind, value); }
  const BigInteger& Water() const { return Elemental(ElementalType::Water); }
  void Water(const BigInteger& value) { Elemental(ElementalType::Water, value); }
  const BigInteger& Land() const { return Elemental(ElementalType::Land); }
  void Land(const BigInteger& value) { Elemental(ElementalType::Land, value); }
  const BigInteger& Fire() const { return Elemental(ElementalType::Fire); }
  void Fire(const BigInteger& value) { Elemental(ElementalType::Fire, value); }
  const BigInteger& Nature() const { return Elemental(ElementalType::Nature); }
  void Nature(const BigInteger& value) { Elemental(ElementalType::Nature, value); }

  // False, and no change, when the gold to take is not there. Gold that is taken is reported to the server at once.
  bool SetGold(GoodsType goodstype, SpendType spendtype, const BigInteger& value);
  void SetDia(int value);
  void SetMedal(const BigInteger& value);
  void SetElemental(ElementalType type, int64_t value);
  // Shows the jewels that were taken from the mail.
  void OpenMailDia();

  int64_t Brave = 0;
  int BravePoint = 0;
  int Mileage = 0;
  int EvolveTicket = 0;
  int HeroTransTicket = 0;
  int64_t MailDiaTemp = 0;  // the jewels of the mails opened at once, each up to the most of a purse
  // The HUD shows the element currencies, which hides the floating gain labels.
  bool DungeonSelect = false;

  // Profile and settings (PlayerProfile.cpp). Every setter stores its value on the device.

  // Deletes every stored value, the plain ones too, and goes back to stage 1.
  void WipeStore();
  int GameID() const { return m_gameid; }
  void GameID(int value);
  const std::string& Nickname() const { return m_Nickname; }
  void Nickname(const std::string& value);
  int Stage() const { return m_Stage; }
  void Stage(int value);
  int MaxRebirthStage() const { return m_Max_Rebirth_Stage; }
  void MaxRebirthStage(int value);
  int DungeonKey() const { return m_DungeonKey; }
  void DungeonKey(int value);
  // Kept from start to start; nothing counts with it.
  int DungeonKeyAddCount() const { return m_DungeonKeyAddCount; }
  void DungeonKeyAddCount(int value);
  // The last stage that had its field box. The setter only ever raises it.
  int BoxStage() const { return m_Boxstage; }
  void BoxStage(int value);
  void SetBoxStage(bool rebirth);
  bool BoxStageCheck();
  // Whether the medals for reaching `stage` were taken; true for a stage that gives none.
  bool ContainsBit(int stage) const;
  bool ContainsBitForShop(ShopFirstFreeCheck offer) const;

  bool EfxSound() const { return m_EfxSound; }
  void EfxSound(bool on);
  bool BGMSound() const { return m_BGMSound; }
  void BGMSound(bool on);
  bool Quality() const { return m_Quality; }
  void Quality(bool high);
  bool Frame() const { return m_Frame; }
  void Frame(bool high);
  bool PushOnOff() const { return m_PushOnOff; }
  void PushOnOff(bool on);

  uint8_t StageMedalReword = 0;
  int FBInviteCount = 0;
  // In this stage every defeated monster dies like a boss.
  int MonsterFlyStage = 0;

  // Game clock and speed (PlayerClock.cpp)

  void InitGameTime(int64_t ticks);
  void SetGameTime(double second);
  void RewardTime(float timescale, bool isbuy);
  // Stores the whole minutes that are left of both boosts.
  void SaveGameSpeedMinutes();
  bool DailyInitialize();
  bool DailyGachaInit();
  // 1 (Monday) to 7 (Sunday).
  int WeekDay() const;

  DateTime InitializeTime() const { return m_InitializeTime; }
  void InitializeTime(DateTime value);
  DateTime DungeonKeyTime() const { return m_DungeonKeyTime; }
  void DungeonKeyTime(DateTime value);
  DateTime AdVideoSpeedTime() const { return m_AdVideoSpeedTime; }
  void AdVideoSpeedTime(DateTime value);
  DateTime AdVideoGoldTime() const { return m_AdVideoGoldTime; }
  void AdVideoGoldTime(DateTime value);
  // The double speed lasts until its video is offered again.
  DateTime GameSpeedTime() const { return m_AdVideoSpeedTime; }

  DateTime GameTime;
  DateTime GameSpeedTime3X;
  DateTime DailyGachaTime;
  bool IsFreeGacha = false;
  float NowTimeScale = 1;
  GameSpeedState NowSpeedState = GameSpeedState::Off;
  CameraZoomState NowZoomState = CameraZoomState::Off;
  bool IsGameSpeedFullOpen = false;

  // Part-time jobs (PlayerJobs.cpp) and the offline run (PlayerOffline.cpp)

  // Jobs with a catalogue index below this one run by themselves.
  int AutoQuestIndex() const { return m_AutoQuestIndex; }
  void AutoQuestIndex(int value);
  // The position of the furthest opened job; -1 for none.
  int OpenQuestIndex() const { return m_OpenQuestIndex; }
  void OpenQuestIndex(int value);
  // Appends a job to the list; level 0 leaves it locked.
  QuestCellData& AddJob(const DBQuest& db, int level);
  void CheckPeakEfficiencyAlba();
  int GetADVGoldIndex();
  BigInteger ADVGold(bool isDia) const;
  // What the opened jobs earn in 30 seconds: the gold of a field box.
  BigInteger AllQuestGold() const;
  void SaveQuestSeconds();
  int64_t LoadQuestSeconds(int idx, const QuestCellData& data) const;
  void ResetQuestTick(int idx, const QuestCellData& data);
  // Plays out the time since the logout at `tick`. False while the tutorial forbids it.
  bool IdleAction(int64_t tick);

  QuestList Quest;
  int PeakeffiencyAlbaIndex = 0;
  bool IsAutoAlbaFullOpen = false;

  // Alarms (PlayerAlarms.cpp)

  void SetAlarm(AlarmType type, const std::string& title, const std::string& label, int time);
  void CancleAlarm(AlarmType type);
  void CancleAllAlarm();
  void SetMiniGameAlarm();
  void SetIdleAlarm();
  void SetAllAlarm();

  // Games service (PlayerGamesService.cpp)

  bool IsGoogleLogin() const;
  std::string GetUserGoogleId() const;
  void GooglePlayInit(bool isusinglogin);
  void GoogleLogin();
  void GoogleLogout();
  void CheckAndSetGoogleBtnlabel();
  void ShowGoogleRanking();
  void ShowGoogleAchevement();
  void SendGoogleStageRanking();
  void SendGoogleAchievement(GooglePlayeGameAchiveType type, int value);

  // Save code (PlayerSaveCode.cpp)

  const std::string& SaveCode() const { return m_SaveCode; }
  void SaveCode(const std::string& value);
  void SaveDataBySaveCode();
  void LoadJsonString();
  void LoadDataBySaveCode(const std::string& saveJsonString);
  void AppReLoad();

  // The mode of the save code window: true saves, false loads.
  bool isClickSave = false;

  // Rebirth (PlayerRebirth.cpp)

  int RebirthLevel() const { return m_RebirthLevel; }
  void RebirthLevel(int value);
  int RebirthCount() const { return m_RebirthCount; }
  void RebirthCount(int value);
  // Suffixed text.
  const std::string& RebirthTotalMedalCount() const { return m_RebirthTotalMedalCount; }
  void RebirthTotalMedalCount(const std::string& value);
  int RebirthMedalBuff() const;
  int RebirthAttackdBuff() const;
  int RebirthGoldBuff() const { return 0; }
  // The medals of a rebirth at the current stage, before any bonus.
  BigInteger RevivalHonor() const;
  void ReBirth(const NetCommon::ResponseRevival& respon);

  ElementalType RebirthElemental = ElementalType::Wind;
  bool IsProgressRebirth = false;

  // Shop grants and bought buffs (PlayerShop.cpp)

  // True while shop row `index` may still be bought.
  bool CheckBuffFull(int index) const;
  // False when shop row `index` would grant an item that is owned already.
  bool CheckPacageHave(int index) const;
  void CheckPacage(int index);
  void Payments(int index);
  void InitADs();
  void CheckAndShowAD();
  // Sets the level of the buff that the server calls `buffID`; an unknown id is ignored.
  void SetBuffLevel(int buffID, int level);

  int IncreaseMedal() const { return m_IncreaseMedal; }
  void IncreaseMedal(int level);
  int IncreaseMoveSpeed() const { return m_IncreaseMoveSpeed; }
  void IncreaseMoveSpeed(int level);
  int IncreaseMaterial() const { return m_IncreaseMaterial; }
  void IncreaseMaterial(int level);
  int IncreaseOfflineRun() const { return m_IncreaseOfflineRun; }
  void IncreaseOfflineRun(int level);

  int IncreaseCriPer_Shop = 0;
  int IncreaseCriDmg_Shop = 0;
  int DecreaseQuestOpenGold_Shop = 0;
  int DecreaseQuestTime_Shop = 0;
  int DecreaseQuestPrice_Shop = 0;
  int IncreaseQuestGold_Shop = 0;
  int IncreaseGameSpeed_Shop = 0;
  int IncreaseStageJumpPer_Shop = 0;
  int IncreaseDef_Shop = 0;
  int IncreaseHP_Shop = 0;
  int IncreaseAtk_Shop = 0;
  // The shop row whose video is being watched; 0 for none, or for a field box's video.
  int ShopClickIndex = 0;
  std::map<int, int> Dict_ItemShopCount;
  std::vector<LimitShopOffer> ShopEventList;
  std::string ADVSpeedtimetext = "광고보기";
  std::string ADVGoldtimetext = "광고보기";
  // The gacha draw under way: 0 an item, 1 a hero, 2 a premium hero.
  uint8_t PvpBraveGachaBuyCheck = 0;

  // Bonuses of the whole squad, in percent, which HeroCellData::Status publishes

  float Decrease_QuestTime_Hero = 0;
  float Increase_QuestGold_Hero = 0;
  float Decrease_QuestOpenGold_Hero = 0;
  float Decrease_QuestUpgradeGold_Hero = 0;
  float Decrease_QuestTime_Item = 0;
  float Increase_QuestGold_Item = 0;
  float Decrease_QuestOpenGold_Item = 0;
  float Decrease_QuestUpgradeGold_Item = 0;
  float HeroSkill_AutoMagic_One = 0;
  float HeroSkill_AutoMagic_Two = 0;
  float HeroSkill_AutoMagic_Three = 0;
  float HeroSkill_DecreaseSpawn = 0;
  float HeroSkill_StageJump = 0;
  float Hero_IncreaseGameSpeed = 0;  // a fraction, not a percentage
  int Item_Increase_Medalbuff = 0;

  // Heroes and their market (PlayerHeroes.cpp). A hero can be several records with one UID.

  // The current squad: the heroes that fight.
  HeroList& Hero() { return HeroSquadarr[NowSquardNum]; }
  const HeroList& Hero() const { return HeroSquadarr[NowSquardNum]; }
  void SetHero(int uid, int index, int goldlevel, int medallevel, int transvalue, int squadnum);
  // Adds an owned hero to the waiting room. Null for an index outside the catalogue.
  HeroPtr SetHeroTeam(int uid, int index, int goldlevel, int medallevel, int transvalue);
  bool SoldierBuyListChange(int heroindex, bool isdia, int marketIndex);
  HeroPtr GetHeroCellDataByUID(int uid) const;
  // Every record of one owned hero, each once.
  HeroList HeroRecords(int uid) const;
  // Makes squad `num` the current one; MoveSquadSlot also shows it.
  void SelectSquad(int num);
  void MoveSquadSlot(int num);
  bool SoldierChange(HeroPtr celldata);
  void HeroSell(int uid);
  void BuyHero(const HeroCellData& offer);
  // False, after telling the player, when one more hero would overflow the waiting room of any squad.
  bool CheckRoomForHero();
  void RemoveHeroTeamEvolve(int uid);
  // Appends to `list` one more hero of kind `index` that may be used up for `myuid`, if there is one.
  void GetMatHeroTeamEvolve(int index, std::vector<int>& list, int myuid) const;
  DateTime SoldierChangeTime() const { return m_SoldierChangeTime; }
  void SoldierChangeTime(DateTime value);

  std::array<HeroList, kSquadCount> HeroSquadarr;
  int NowSquardNum = 0;
  HeroList HeroTeamTotal;  // every owned hero
  HeroList HeroTeam;       // the waiting room: those outside the current squad
  HeroList SoldierBuy;     // the market
  int SlotDeckCount = 0;
  int SlotTeamCount = 0;
  int EvolveUid = 0;
  std::vector<int> MatUidList;
  int HeroTransOriginIndex = 0;
  bool IsHeroTransCheck = false;

  // Items and their market (PlayerItems.cpp). An item can be several records with one UID.

  // The current loadout: the items that take effect.
  ItemList& List_ItemInventory() { return ItemSquadarr[NowItemSquardNum]; }
  const ItemList& List_ItemInventory() const { return ItemSquadarr[NowItemSquardNum]; }
  // Builds the catalogue view and forgets every item and set.
  void InitItem();
  // Appends a new record to the storage, the market or loadout `squadnum`. Null for an unknown index.
  ItemPtr SetItem(eItemListType type, int uid, int index, int level, int squadnum = 0);
  // Every record of one owned item, each once.
  ItemList ItemRecords(int uid) const;
  bool IsHaveItem(int itemindex) const;
  int64_t GetItemPrice(ItemType category, int itemTier, int itemLevel) const;
  // False when the item is owned already or the storage is full.
  bool InputItem(int itemindex);
  void InputItemToShop(int itemindex);
  void BuyShopItem(const NetCommon::ResponseBuyItemInMarket& response);
  void MoveItemToDestList(eItemListType eDestList, ItemPtr celldata);
  // Makes loadout `num` the current one; MoveItemSquadSlot also shows it.
  void SelectItemSquad(int num);
  void MoveItemSquadSlot(int num);
  void CheckMaxItemCount();
  void SettingSetItemInfo(int setindex);
  void SettingEnemySetItemInfo(int setindex);
  int GetHaveSetItemCnt(int setindex) const;
  bool SetItemHaveCheck(int itemindex) const;
  // The two amounts are the new balances of the elements in which the item is priced.
  void SetRemainCost(int itemid, int64_t remaincost1, int64_t remaincost2);
  void SetRemainCost(NetCommon::MatterType type, int64_t remaincost);
  void SetRemainCostAndRemoveItem(int uid, int64_t remaincost1, int64_t remaincost2);
  void SetRecoveryCost(int uid, int64_t remaincost1, int64_t remaincost2);
  void AboveItem(int uid, int level, int64_t remain1, int64_t remain2);

  ItemList Item;  // the catalogue, in key order
  std::array<ItemList, kSquadCount> ItemSquadarr;
  int NowItemSquardNum = 0;
  ItemList ItemStorageTotal;  // every owned item
  ItemList List_ItemStorage;  // those outside the current loadout
  ItemList List_ItemShop;
  int Max_Inventory_Slot = 10;
  int Max_Storage_Slot = 10;
  DateTime ItemChangeTime;
  // The number of active bonus steps of each set that has an equipped piece.
  std::map<int, int> Active_SetSkill;
  std::map<int, int> Active_PvpEnemy_SetSkill;
  // Who asked for the last transcendence: 1 the equipment window, 2 the item detail window.
  uint8_t TransWndCheck = 0;

  // Collection books and stage cards (PlayerCollections.cpp)

  void InitCollection();
  bool CheckHaveHero(int index) const;
  bool CheckHaveItem(int index) const;
  void RefreshHaveHero(int index);
  void RefreshHaveItem(int index);
  void CacluCardGet(bool justindex);
  void CheckCardAutoIndex(bool justindex);
  void StageCardGetCheck();

  std::vector<int> CollectHeroCheck;
  std::vector<int> CollectItemCheck;
  // The gained cards by number, followed by the next one to gain as false.
  std::map<int, bool> CardGetList;
  int CardAutoIndex = 1;

  // Magic slots (PlayerMagic.cpp). Magic number n sits at position n - 1, which is also what a top slot holds.

  void InitMagic();
  bool CheckPrevMagicIsOpen(int myindex) const;
  void SettingSelectMagic();

  MagicList Magic;
  std::vector<double> SkillCoolTime;
  std::array<int, 3> Magic_TopSlot_AtkIndex{-1, -1, -1};
  std::array<int, 3> Magic_TopSlot_DefIndex{-1, -1, -1};
  int MagicSlotAmount = 0;
  // The page that the magic window shows: 1 attack, 2 defence.
  uint8_t MagicNowSlot = 1;
  float AutoMagicOneTimmer = 10;
  float AutoMagicTwoTimmer = 11;
  float AutoMagicThreeTimmer = 12;

  // Magic casting (PlayerCasting.cpp)

  void InitMagicAfterEffect();
  void DeleteMonsterFly();
  Vec3 TestPos() const;
  void ActiveMonsterSick();
  void UnActiveMonsterSick();
  bool SetSkill(int num);
  bool SetPvpEnemySkill(int num, const MagicCellData& cellData);
  void SkillFade();

  Ref<engine::Object> MagicIceEffect;
  // The HUD's cast effects of the magics that strengthen the squad, by magic number; the HUD fills it as it builds its
  // buttons, and a new snapshot leaves it, since the HUD outlives that.
  std::map<int, Ref<engine::Object>> MagicEffects;

  // Speech bubbles (PlayerBubbles.cpp)

  void BubbleInit();
  void SetNextNormalTime();
  void CreatNormalText();
  void CreateBossStageText(FSMObject& bossobj);
  void CreateDebuffText(FSMObject& target);
  void CreateDiefText(FSMObject& target);
  void CreateStageDownText();
  void CreateTutorialText(FSMObject& target, const std::string& text, float duration);
  void Creatbubble(FSMObject& target, const std::string& text, float duration, bool isdie);

  float NormalTextTimer = 0;
  int NormalTextCount = 0;

  // Dungeons, duels and rankings (PlayerModes.cpp)

  void RewardDayDungeon(bool iswin);
  void ResetDungeonIndex();
  void InitPVP();
  static PvpLeagueType GetPVPRankByScore(int score);
  static std::string GetPVPRankIconName(PvpLeagueType league);
  static std::string GetPvpRankLimit(PvpLeagueType league);
  static std::string GetPvpRankLocalizing(PvpLeagueType league);
  static std::string GetLeagueName(PvpLeagueType league);

  bool IsDungeonCheck = false;
  bool IsDungeonFullOpen = false;
  int DungeonListIndex = 1;
  int DungeonIndex = 1;
  int DungeonNowPage = 1;
  int DungeonMaxPage = 1;
  int MaxDungeonKey = 0;
  DateTime DayDungeonTime;

  bool IsChallangeCheck = false;
  int NowChallengeIndex = 0;
  int ChallengeSetNum = 0;
  std::array<uint8_t, kChallengeStageCount> ChallengeStageData{};  // stars
  int Challenge_Ticket = 0;
  DateTime Challenge_Ticket_MaxTime;
  DateTime Challenge_EndHour;
  float ChallengeAttackSpeed = 0;
  HeroList ChallengePlayerHero;
  HeroList ChallengeEnemyHero;

  bool IsPVPCheck = false;
  bool isGetPVPData = false;
  PvpLeagueType PVP_Rank = PvpLeagueType::Unranked;
  int PVP_Score = 0;
  int PVP_RemainPeriod = 0;
  int PVP_EndHour = 0;
  int PVP_Ticket = 0;
  DateTime PVP_Ticket_MaxTime;
  HeroList PvpEnemyHero;
  ItemList PvpEnemyItem;
  MagicList PvpEnemyMagic;
  int PvpHiddenMagicCnt = 0;
  std::vector<std::shared_ptr<PVPMyRankCellData>> PvpMyRank;
  std::vector<std::shared_ptr<PVPTopRankCellData>> PvpTopRank;
  std::vector<std::shared_ptr<PVPRecordCellData>> PvpRecord;

  std::vector<std::shared_ptr<RankingCellData>> ListRanking;
  NetCommon::RankingType CurrentRankingType{};
  std::string UserDetail_Nick;

  // Achievements and daily quests (PlayerAchievements.cpp)

  void AchieveInit();
  void UpdateAchieve(int index, int value);
  void CheckAchieveNewIcon();
  void RewardAchieve(int index);
  // The counter that the steps of `chain` are measured against.
  int64_t AchieveScore(AchieveType chain) const;
  // The best stage only ever rises.
  void AchieveScore(AchieveType chain, int value);
  void UpdateDailyAchievement(DailyAchievementType type, int64_t count);
  void RewardDailyAchievement(int index);
  int MaxRebirthCount() const { return m_Max_RebirthCount; }
  void MaxRebirthCount(int value);
  int MaxItemCount() const { return m_Max_Item_Count; }
  void MaxItemCount(int value);

  std::map<AchieveType, std::vector<const DBAchieve*>> Achieve;
  // The current step of each chain.
  std::array<std::shared_ptr<AchieveCellData>, kAchieveChainCount> ArrAchieve;
  std::vector<std::shared_ptr<DailyAchevementCellData>> DailyAchievement;
  bool isActiveAchieveNewIcon = false;
  int MaxAchieveRebirthStage = 0;
  int64_t MaxMedal = 0;
  int64_t MaxHero = 3;
  int HeroTransCnt = 0;

  // Attendance and minigames (PlayerRewards.cpp)

  void InitAttend();
  void CheckAttendAndOpen();
  int64_t AttendUpdateTime() const { return m_AttendUpdateTime; }
  void AttendUpdateTime(int64_t ticks);
  void InitMiniGame();

  std::vector<const DBAttend*> listAttendDayRepeat;
  std::vector<const DBAttend*> listAttendDayOnce;
  std::vector<const DBAttend*> listAttendDayAccum;
  int AttendDayRepeat = 0;
  int AttendDayOnce = 0;
  int AttendMaxDayOnce = 0;
  int AttendDayAccum = 0;
  int AttendExDayCnt = 0;
  int AttendExID = 0;
  int64_t AttendEXTime = 0;
  // False while the attendance window is still to be shown.
  bool AttendCheck = true;

  DateTime CrashCar_CoolTime;
  DateTime RSP_CoolTime;
  bool isEndCrashCar = false;
  bool isEndRSP = false;
  bool IsPlayBonusGame = false;
  MiniGameType ActivatedBonusGame{};
  int64_t MiniGameRewardValue = 0;
  std::array<uint8_t, 3> BonusGameRSPResult{};
  int BonusGameRSPDefaultReward = 0;
  int BonusGameRSPReward = 0;

  // The shared popup, hints and overlays (PlayerPopups.cpp)

  // Title and text are shown as passed. `isone` picks the one-button layout.
  void SetPopupAndOpen(const std::string& title, const std::string& Info, Action okdelegate, Action cancledelegate,
                       bool isone, bool isrefresh = false, bool isshortage = false);
  // The popup with one button, which closes it.
  void ShowNotice(const std::string& title, const std::string& Info);
  void ClosePopup();
  void CloseTutorialRewardPopUp();
  void ClosePopupAndRewardEffect();
  void ClosePopupAndOpenRebirthPopup();
  void OpenMarketReviewLink();
  void OpenGetHeroPopUp(int index, bool isHeroBuy);
  void ShowVedanText(TalkState state);
  void ShowStageJump();
  void ShowBossWarning();
  void ShowRetroTime();
  // Japanese takes a face of its own, which is opened only once a player chooses it; the others take the default.
  static void ChangeUIFont(engine::Label& label);

  Ref<CGUI_PublicPoupWin> Popup;
  static inline const engine::Font* Koreafont = nullptr;
  static inline const engine::Font* JapanFont = nullptr;

  // The back key (PlayerBackKey.cpp)

  void EscapeProcces();
  void AddBackEvent(const Action& event);
  bool CheckSameBackEvent(const Action& event) const;
  void RemoveBack(const Action& event);
  void RemoveAndBackEvent();
  void AllBackClear();
  void AllBackClearEndMoveShop();
  void AllBackClearEndMoveCashShop();
  void PlayMidAnimation();

  // The close actions of the open windows, oldest first.
  std::vector<Action> BackLisk;

  // Names of sprites and texts (PlayerNames.cpp)

  static std::string SkillName(PassiveSkillType type);
  static std::string GetGradeBackSpriteName(int grade);
  static std::string ConvertElementEnumToElementSpriteName(ElementalType type);
  static std::string ConvertElementEnumToAttributeSpriteName(ElementalType type);

 private:
  void RestoreElementals();
  void RestoreTimers();
  void InitSaveLoad();
  void UpdateFieldBoxTimer();
  void RefreshGoldDisplays();
  void EndExpiredBoost();
  BigInteger CacluStageQuestGold(int originstage) const;
  void FinishGoogleLogin(bool success);
  void RestartJobs();
  bool MoveHeroToDeck(const HeroPtr& hero);
  bool MoveHeroToWaitingRoom(const HeroPtr& hero);

  BigInteger m_Gold;
  BigInteger m_Medal;
  int m_Dia = 0;
  std::array<BigInteger, 6> m_Elementals;  // by ElementalType

  int m_gameid = 0;
  std::string m_Nickname;
  int m_Stage = 0;
  int m_Max_Rebirth_Stage = 0;
  int m_DungeonKey = 0;
  int m_DungeonKeyAddCount = 0;
  int m_Boxstage = 1;
  bool m_EfxSound = false;
  bool m_BGMSound = false;
  bool m_Quality = false;
  bool m_Frame = false;
  bool m_PushOnOff = false;

  DateTime m_InitializeTime;
  DateTime m_DungeonKeyTime;
  DateTime m_AdVideoSpeedTime;
  DateTime m_AdVideoGoldTime;
  DateTime m_SoldierChangeTime;

  int m_AutoQuestIndex = 0;
  int m_OpenQuestIndex = 0;

  bool IsUsingGoogleLogin = false;
  bool IsRankingClick = false;
  bool IsAchieveClick = false;
  std::string m_SaveCode;

  int m_RebirthLevel = 0;
  int m_RebirthCount = 0;
  std::string m_RebirthTotalMedalCount = "0";

  int m_IncreaseMedal = 0;
  int m_IncreaseMoveSpeed = 0;
  int m_IncreaseMaterial = 0;
  int m_IncreaseOfflineRun = 0;

  int m_Max_RebirthCount = 0;
  int m_Max_Item_Count = 0;
  int64_t m_AttendUpdateTime = 0;
};
