// One part-time job. Its pay, length and prices follow the player's bonuses of the moment.
#pragma once

#include <cstdint>

#include "app/IReuseCellData.h"
#include "base/BigInteger.h"

struct DBQuest;

class QuestCellData : public IReuseCellData {
 public:
  // The pay of one run.
  BigInteger CalcGetGold() const;
  // What the next level adds to the pay.
  BigInteger CalcAddGold() const;
  // The seconds of one run.
  int CalcEndTime() const;
  // The step up from level L costs L times this.
  BigInteger CalcUpgradeGold() const;
  BigInteger CalcOpenGold() const;
  BigInteger GoldPerSecond() const;

  const DBQuest* DB = nullptr;
  int64_t EndTimeTick = 0;  // on the game clock; 0 while no run is going
  bool Use = false;         // opened
  bool Click = false;       // a run that was started by hand has not paid yet
  bool Auto = false;
  int UpgradeLevel = 0;
  float EnableSecond = 0;  // how long the row still shows its multi-level buttons
  // The price of opening this job and the locked ones before it.
  BigInteger QuestOpenTotalGold;
};
