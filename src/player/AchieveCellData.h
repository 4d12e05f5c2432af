// The step that the player has reached in one chain of achievements.
#pragma once

#include <cstdint>

#include "app/IReuseCellData.h"
#include "data/ProgressRecords.h"

namespace NetCommon {
enum class AchieveState : uint8_t;
}

class AchieveCellData : public IReuseCellData {
 public:
  void SetStep(const DBAchieve& step) {
    db = &step;
    ID = step.Index;
  }

  const DBAchieve* db = nullptr;  // null for a chain without steps
  int ID = 0;
  ::AchieveType AchieveType{};
  NetCommon::AchieveState AchieveState{};
  int64_t AchieveScore = 0;
  bool IsLastAchieve = false;  // the last step was rewarded
};
