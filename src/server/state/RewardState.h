#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/DateTime.h"
#include "data/Matter.h"
#include "server/Stored.h"

namespace server {

struct Letter {
  int64_t uid = 0;
  int titleCode = 0;
  NetCommon::MatterType type{};
  int64_t value = 0;  // an amount, or the kind of item or hero
  DateTime expiry;

  STORED_FIELDS(uid, titleCode, type, value, expiry)
};

struct Attendance {
  int day = 0;  // of the board, from 1
  DateTime date;

  STORED_FIELDS(day, date)
};

struct Achievements {
  std::map<int, int> scores;  // by AchieveType
  std::set<int> rewarded;

  STORED_FIELDS(scores, rewarded)
};

struct DailyQuests {
  DateTime date;
  std::map<int, int> scores;  // by quest
  std::set<int> rewarded;

  STORED_FIELDS(date, scores, rewarded)
};

struct Minigames {
  // When each game last paid.
  DateTime crashCarTime;
  DateTime handGameTime;
  // The three games of the series, each 1 for a win or 2 for a loss; empty until they are drawn.
  std::vector<int> handGameResults;

  STORED_FIELDS(crashCarTime, handGameTime, handGameResults)
};

struct RewardState {
  std::vector<Letter> mail;
  Attendance attendance;
  Achievements achievements;
  DailyQuests dailyQuests;
  Minigames minigames;

  STORED_FIELDS(mail, attendance, achievements, dailyQuests, minigames)
};

}  // namespace server
