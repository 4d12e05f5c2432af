// One reader for each table, defined beside its record. A reader is false when its table cannot be read or has fewer
// than two lines.
#pragma once

#include <span>

class TableLoader;

using Reader = bool (*)(TableLoader& loader);

// The readers of one loading step, in order.
std::span<const Reader> ReadersOfStep(int step);
void ReadEveryTable(TableLoader& loader);

bool ReadHero(TableLoader& loader);
bool ReadHeroSubInfo(TableLoader& loader);
bool ReadLevel(TableLoader& loader);
bool ReadCardGet(TableLoader& loader);

bool ReadActiveSkill(TableLoader& loader);
bool ReadSkillEffect(TableLoader& loader);
bool ReadPassiveSkill(TableLoader& loader);
bool ReadSpecialAbility(TableLoader& loader);

bool ReadItem(TableLoader& loader);
bool ReadItemUpgradeCost(TableLoader& loader);
bool ReadSetItem(TableLoader& loader);
bool ReadMagic(TableLoader& loader);

bool ReadShop(TableLoader& loader);
bool ReadShopPackage(TableLoader& loader);
bool ReadMinigameReward(TableLoader& loader);

bool ReadDungeonList(TableLoader& loader);
bool ReadDungeon(TableLoader& loader);
bool ReadChalangeDungeon(TableLoader& loader);
bool ReadChallengeDungeonEnemyGroup(TableLoader& loader);

bool ReadQuest(TableLoader& loader);
bool ReadQuestSubInfo(TableLoader& loader);
bool ReadAchieve(TableLoader& loader);
bool ReadDailyAchevement(TableLoader& loader);
bool ReadAttend(TableLoader& loader);
bool ReadAttendEx(TableLoader& loader);

bool ReadLobbyTalk(TableLoader& loader);
bool ReadBubbleText(TableLoader& loader);
bool ReadMessage(TableLoader& loader);
bool ReadMsgTitle(TableLoader& loader);
bool ReadRSPText(TableLoader& loader);
bool ReadTutorial(TableLoader& loader);
