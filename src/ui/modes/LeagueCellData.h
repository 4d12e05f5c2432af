// The records of the league's three lists and of the rankings.
#pragma once

#include <string>

#include "app/IReuseCellData.h"
#include "base/BigInteger.h"
#include "base/DateTime.h"
#include "data/DuelOutcome.h"
#include "data/GameTypes.h"

// A member of the player's league.
class PVPMyRankCellData : public IReuseCellData {
 public:
  int AccPK = 0;
  int Rank = 0;
  std::string Nickname;
  int RankPoint = 0;
  int AttackCount = 0;
  int AttackWinCount = 0;
  int DefCount = 0;
  int DefWinCount = 0;
};

// One of the best hundred, with what that place would bring at the season's end.
class PVPTopRankCellData : public IReuseCellData {
 public:
  int AccPK = 0;
  PvpLeagueType RankType{};
  int Rank = 0;
  std::string Nickname;
  int RankPoint = 0;
  int RewardDia = 0;
  int RewardBrave = 0;
};

// A duel of the player's. Name, score and league are the rival's.
class PVPRecordCellData : public IReuseCellData {
 public:
  PvpLeagueType RankType{};
  std::string Nickname;
  int RankPoint = 0;
  DuelOutcome PvpResult{};
  DateTime EndTime;
  int DefenseBrave = 0;
  int DefensePoint = 0;
};

class RankingCellData : public IReuseCellData {
 public:
  int AccPK = 0;
  int Rank = 0;
  std::string Name;
  BigInteger RankingValue;  // the best stage, or the medals earned
  bool ActiveMedalIcon = false;
};
