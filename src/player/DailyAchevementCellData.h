// Today's progress on one daily quest.
#pragma once

#include <cstdint>

#include "app/IReuseCellData.h"

struct DBDailyAchevement;

// Daily quests and achievements share their ids in messages; the lower ones are the quests.
constexpr int kLastDailyQuestId = 100;
// The server may count this daily quest, but the game does not list it.
constexpr int kUnlistedDailyQuestId = 7;

class DailyAchevementCellData : public IReuseCellData {
 public:
  const DBDailyAchevement* DB = nullptr;
  int64_t Condition = 0;  // the count so far
  bool Success = false;
  bool Reward = false;  // taken
};
