// Today's progress on one daily quest.
#pragma once

#include <cstdint>

#include "app/IReuseCellData.h"

struct DBDailyAchevement;

class DailyAchevementCellData : public IReuseCellData {
 public:
  const DBDailyAchevement* DB = nullptr;
  int64_t Condition = 0;  // the count so far
  bool Success = false;
  bool Reward = false;  // taken
};
