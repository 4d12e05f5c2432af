// The game's fixed numbers. Prices and costs of single things come from the data tables instead.
#pragma once

#include <array>
#include <string_view>

#include "base/Random.h"

namespace Constant {

// Content unlock
inline constexpr int DungeonContentOpenStage = 51;
// One past a round number, like the other three opening stages (51, 501, 1001), so choosing >
// instead of >= in a test moves the opening by a stage.
inline constexpr int PvpContentOpenStage = 301;
inline constexpr int AdventureContentOpenStage = 501;
inline constexpr int ChallengeContentOpenStage = 1001;

// Game speed and timing
inline constexpr float DefaultGameSpeed = 1.0f;
// Not twice DefaultGameSpeed but 1.7 times it, and the next constant is 2.5 times it; 10 seconds
// at normal speed shrink to about 5.9 here and 4 there.
inline constexpr float DoubleGameSpeed = 1.7f;
inline constexpr float TripleGameSpeed = 2.5f;
inline constexpr float BtnTimeScale = 1.0f;
inline constexpr float MinuteIdleStage = 1.0f;
inline constexpr float StageStartTime = 0.7f;
inline constexpr float NextSoldierStartTime = 0.75f;
inline constexpr float PanelTweenTime = 0.4f;

// Heroes
inline constexpr int MaxRank = 6;
inline constexpr int MaxSoldierCount = 10;
inline constexpr int DefaultHeroSlot = 5;
inline constexpr int MaxHeroTeam = 200;
inline constexpr int DefaultHeroTeamSlot = 10;
inline constexpr int MaxSoldierLevel = 1200;
inline constexpr int MaxSoldierMedalLevel = 5000;
// The first four entries are 0 and leave no levels at all; index 4 allows 100, index 5 allows 800
// and the rest 1800. The array length is written out, so a value left out of the list silently
// becomes a 0 at the end.
inline constexpr std::array<int, 9> MaxSoldierPlusLevel = {0, 0, 0, 0, 100, 800, 1800, 1800, 1800};
inline constexpr int MaxLineCollection = 7;
inline constexpr int MaxSoldierSkillCount = 3;
// Rises by 25 up to 100, by 50 up to 300 and by 100 from there. Index 16 reaches MaxSoldierLevel,
// 1200; the three entries after it lie above that cap.
inline constexpr std::array<int, 20> LevelLimit = {25,  50,  75,  100, 150,  200,  250,  300,  400,  500,
                                                   600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500};
// A copy of the whole table, so a change to LevelLimit changes this one too.
inline constexpr std::array<int, 20> MedalLevelLimit = LevelLimit;
inline constexpr std::array<int, 8> MedalRankLimit = {0, 1000, 1000, 1000, 1000, 1100, 1300, 1500};
// Nine entries, as in HeroBuyDia, while HeroSellCoin has eight: index 8 is valid here and past the
// end there.
inline constexpr std::array<int, 9> HeroBuyMedal = {40, 250, 700, 3000, 15000, 100000, 100000, 100000, 100000};
inline constexpr std::array<int, 9> HeroBuyDia = {20, 150, 300, 1200, 5500, 100000, 100000, 100000, 100000};
inline constexpr std::array<int, 8> HeroSellCoin = {30, 100, 300, 900, 2700, 8100, 16000, 20000};
// Two to the power of the index, and EvolveDia is 100 times the same entry: index 3 gives 8 and
// 800. Neither is computed from the other, so both must be edited together to keep the ratio.
inline constexpr std::array<int, 8> EvolveTicketNeedCount = {1, 2, 4, 8, 16, 32, 64, 128};
inline constexpr std::array<int, 8> EvolveDia = {100, 200, 400, 800, 1600, 3200, 6400, 12800};
inline constexpr int HeroTransTicketNeedCount = 5;
inline constexpr int HeroTransMaxValue = 200;
inline constexpr int HeroTransNeedDia = 5000;
inline constexpr int HeroTransRefreshNeedDia = 3000;
// Seven entries cover 5 to 11 slots: 8 slots read index 3, which is 300. Operator [] checks no
// bounds, so the slot count has to be limited before the lookup.
inline constexpr std::array<int, 7> SlotAddDia = {50, 100, 200, 300, 400, 500, 600};  // by deck slots - DefaultHeroSlot
inline constexpr int SoldierChangeTimeSec = 1800;
inline constexpr int SoldierChangePriceCarat = 100;
inline constexpr int DefaultSkillPercent = 6;
// Whole percent: 140 is a factor of 1.4. In int arithmetic 140 / 100 is 1, so multiply before
// dividing.
inline constexpr int DefaultCriticalDamagePercent = 140;
inline constexpr float MaxSkillInvoke = 20.0f;
inline constexpr float SkillMultiRange = 0.25f;
// Milliseconds, so 30 seconds; the constants ending in TimeSec differ from it by a factor of 1000.
inline constexpr double SkillCoolTimeMilSec = 30000.0;
// Models whose projectiles leave from the "center" bone.
inline constexpr std::array<std::string_view, 12> VectModelName = {
    "red_parrot", "red_parrot_6", "blue_parrot", "blue_parrot_6", "crow_6", "drone",
    "jin_drone",  "kite",         "jin_kite",    "HW_A",          "HW_B",   "HW_C"};

// Items and magic
inline constexpr int MaxItemRank = 8;
inline constexpr int MaxItemLevel = 20;
inline constexpr int MaxItemTransLevel = 25;
inline constexpr int MaxItemSlot = 20;
inline constexpr int DefalutItemSlot = 10;
inline constexpr int MaxItemStorageSlot = 150;
inline constexpr std::array<int, 15> ItemSlotAddDia = {50,  100, 200,  300,  400,  500,  600, 700,
                                                       800, 900, 1000, 1100, 1200, 1300, 1400};
inline constexpr int ItemStorageSlotPrice = 50;
inline constexpr int ItemChangeTimeSec = 3600;
inline constexpr int MaxBoxSlot = 30;
inline constexpr int BuyMagicSlotDia = 500;
inline constexpr int UnequipMagicDia = 10;
inline constexpr int MagicTopSlotCnt = 3;

// Stage, field boxes and drop ratios
inline constexpr float MaxStageJumpPercent = 20.0f;
inline constexpr int FieldBoxRatio = 30;
inline constexpr int FieldBoxGoldRatio = 60;
// Eight hours. CrashCarCoolTime holds the same number separately, so changing one leaves the
// other.
inline constexpr int FreeBoxTimeSec = 28800;
inline constexpr int SizeX = 16;
inline constexpr int MaxRatio = 1000000;
// Added to BoxItemRatio this gives 1200000, more than MaxRatio, so the two cannot be neighbouring
// slices of one roll from that range.
inline constexpr int BoxCaratRatio = 700000;
inline constexpr int BoxItemRatio = 500000;

// Weekday dungeons, challenge dungeon, adventures
inline constexpr int DayDungeonTimeSec = 120;
inline constexpr int DungeonKeyTimeSec = 600;
inline constexpr int Keytime = 10;
inline constexpr int MaxDungeonKey = 10;
inline constexpr int DefaultDungeonKey = 3;
inline constexpr int GoldDungeonEnterTimeSec = 3600;
// Index 0 is Monday, whereas tm_wday of the C library starts with Sunday as 0; (tm_wday + 6) % 7
// converts, turning Sunday into 6.
inline constexpr std::array<const char*, 7> Daytext = {"월", "화", "수", "목", "금", "토", "일"};  // from Monday
inline constexpr int MaxChallengeTicket = 5;
inline constexpr int ChallengeTicketTime = 1800;
inline constexpr int ChallengeTicketPrice = 100;
inline constexpr int AdventureDefaultTime = 30;
inline constexpr int AdventureMaxBooster = 10;
inline constexpr int AdventureBoosterPrice = 30;
inline constexpr int AdventureRecoveryPrice = 100;

// Duel league
inline constexpr int PVPTimeSec = 180;
inline constexpr int MaxPVPTicket = 5;
inline constexpr int PVPTicketTime = 1800;
inline constexpr int PVPTicketPrice = 50;
inline constexpr std::array<int, 7> PVPJewelReward = {0, 0, 100, 200, 300, 500, 600};
inline constexpr std::array<int, 7> PVPBraveReward = {0, 300, 500, 1000, 1200, 1800, 2400};
// Index 0 is 0, not 1, so as a factor it wipes out the reward. From index 1 on the value falls by
// 0.025 a place, from 1.25 to 1.025 at index 10.
inline constexpr std::array<float, 11> PVPJewelRankReward = {0.0f,   1.25f, 1.225f, 1.2f,  1.175f, 1.15f,
                                                             1.125f, 1.1f,  1.075f, 1.05f, 1.025f};
inline constexpr std::array<float, 11> PVPBraveRankReward = PVPJewelRankReward;
inline constexpr std::array<int, 7> PVP_Defense_Reward_Brave = {0, 5, 5, 5, 5, 5, 5};
inline constexpr std::array<int, 7> PVP_Defense_Reward_Score = {0, 0, 1, 2, 3, 4, 5};
// Positive amounts, equal to those of PVP_Defense_Reward_Score; the code that applies the penalty
// has to supply the minus.
inline constexpr std::array<int, 7> PVP_Defense_Failue_Penalty = {0, 0, 1, 2, 3, 4, 5};

// Gacha, shop, buffs and advertisements
inline constexpr int HeroGachaPrice = 300;
inline constexpr int HeroPremiumGachaPrice = 3000;
inline constexpr int ItemGachaPrice = 2000;
inline constexpr int HonorGachaCell = 5;
inline constexpr int GachaOnlyHeroSeoson = 2;
inline constexpr float MaxBraveGachaPoint = 300.0f;
inline constexpr int FreeHonorCount = 3;
inline constexpr int ShopFreeGoldProductIndex = 9;
inline constexpr int ShopFreeSpeedProductIndex = 11;
inline constexpr double BuffStandardPay = 100.0;
inline constexpr int UserSkillMaxRun = 5;
inline constexpr int UserSkillMax = 10;
inline constexpr int UserSkillMax20 = 20;
inline constexpr int UserSkillValue = 5;
inline constexpr float UserSkillValueMoveSpeed = 20.0f;
// Below 1, so storing it in an int would make it 0; sums with it have to stay in floating point.
inline constexpr float ShopBuffValue_CriPer = 0.5f;
inline constexpr int ShopBuffValue_CriDmg = 5;
inline constexpr int ShopBuffValue_QuestOpenGold = 200;
inline constexpr int ShopBuffValue_QuestTime = 100;
inline constexpr int ShopBuffValue_QuestUpgradeGold = 200;
inline constexpr int ShopBuffValue_QuestGainGold = 200;
inline constexpr float ShopBuffValue_GameSpeed = 0.1f;
inline constexpr float ShopBuffValue_StageJump = 0.1f;
inline constexpr int ShopBuffValue_Def = 400;
inline constexpr int ShopBuffValue_HP = 400;
inline constexpr int ShopBuffValue_Atk = 200;
inline constexpr int AdVideoTimeCount = 20;
inline constexpr int AdVideoGoldTimeCount = 10;

// Minigames, part-time jobs, rebirth and player account
inline constexpr int CrashCarCoolTime = 28800;
inline constexpr int RSPCoolTime = 10800;
inline constexpr int QuestGoldSec = 30;
inline constexpr int ReBirthPossibleStage = 30;
inline constexpr int ReBirthStageLevelPoint = 10;
// Text, not a number, so it has to be parsed before any arithmetic.
inline constexpr const char* DefaultRevivalHonor = "300";
inline constexpr int RebirthElementalAttack = 50;
inline constexpr int RebirthAttackPlus = 10;
inline constexpr int RebirthMedalPlus = 10;
// 40 times RebirthMedalPlus, but not derived from it: a larger step reaches the same cap in fewer
// steps.
inline constexpr int RebirthMedalPlusMax = 400;
inline constexpr int RebirthGoldBuff = 50;
inline constexpr int RebirthGoldBuffMax = 5000;
inline constexpr int RebirthOpenGoldBuff = 50;
inline constexpr int RebirthOpenGoldBuffMax = 5000;
inline constexpr int NicknameChangeTimeSec = 600;
inline constexpr int MaxDailyList = 6;
inline constexpr int AchievementCount = 10;
inline constexpr int FBInviteCount = 5;
inline constexpr int DefaultAPILevel = 16;
inline constexpr int ExplanIndex = 1000000;
inline constexpr int IconBGNum = 41;

// Indexes of special abilities in the data tables
inline constexpr int CloakingIndex = 34;
inline constexpr int ScanIndex = 35;
inline constexpr int StonToleranceIndex = 36;
inline constexpr int BlowToleranceIndex = 37;
inline constexpr int ExplosionToleranceIndex = 38;
inline constexpr int FrozenToleranceIndex = 39;
// Sits in the middle of the run 36 to 43, so a loop over the single tolerances passes it too.
inline constexpr int AllToleranceIndex = 40;
inline constexpr int SlowToleranceIndex = 41;
inline constexpr int PoisonToleranceIndex = 42;
inline constexpr int SturnToleranceIndex = 43;

// Colour tags and sprite names
inline constexpr const char* GoldColor = "[FFDDAF]";
inline constexpr const char* HonorColor = "[FFFFFF]";
inline constexpr const char* CaratColor = "[35B5FF]";
inline constexpr const char* SoulColor = "[DDFF0E]";
// Ten characters with the brackets, while the other four tags have eight, so code that skips a tag
// cannot count on one length.
inline constexpr const char* RedColor = "[FF0000FF]";
// As const char* pointers, the tags and sprite names compare by address under ==; go through
// std::string_view to compare the text.
inline constexpr const char* GoldSpriteName = "icon_gold";
inline constexpr const char* HonorSpriteName = "Common_Money_Honor";
inline constexpr const char* CaratSpriteName = "icon_dia";
inline constexpr const char* SoulSpriteName = "Common_Money_Soul";
inline constexpr const char* SoldierSpriteName = "TopMenu_Left_CollectionChar";
inline constexpr const char* EquipSpriteName = "TopMenu_Left_CollectionEquip";
inline constexpr const char* SoldierAttackSpriteName = "Soldier_Type_Attack";
inline constexpr const char* SoldierHealSpriteName = "Soldier_Type_Support";
inline constexpr const char* SoldierDefenceSpriteName = "Soldier_Type_Defense";
inline constexpr const char* SoldierAllSpriteName = "Soldier_Type_Balance";
inline constexpr const char* SpriteBrownName = "hero_btn_2";
inline constexpr const char* SpriteRedName = "hero_btn_5";
inline constexpr const char* SpriteGreenName = "hero_btn_3";

// The generator that battles, minigames and every other feature draw from. Seed it to repeat a run.
inline Random staticRandom{Random::FreshSeed()};

}  // namespace Constant
