/*
 * Sorts the attendance table into its three kinds, opens the attendance window once until
 * AttendCheck is cleared, and prepares the mini games. The mini game state depends on the cool
 * times and GameTime, so both must be set before InitMiniGame runs.
 */
#include "app/CNGUIManager.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "engine/platform/Settings.h"
#include "player/PlayerMgr.h"
#include "ui/rewards/CGUI_AttendWin.h"

void PlayerMgr::InitAttend() {
  const auto rowsOf = [](AttendType type) {
    std::vector<const DBAttend*> rows;
    for (const DBAttend& row : DBMgr::Inst().GetAll<DBAttend>()) {
      // The lists point into DBMgr's table, so they are valid only as long as its rows stay in
      // place.
      if (row.Type == type) rows.push_back(&row);
    }
    return rows;
  };
  listAttendDayRepeat = rowsOf(AttendType::Attend_DayRepeat);
  listAttendDayOnce = rowsOf(AttendType::Attend_DayOnce);
  listAttendDayAccum = rowsOf(AttendType::Attend_DayAccum);
}

void PlayerMgr::CheckAttendAndOpen() {
  if (AttendCheck) return;
  OpenWindow<CGUI_AttendWin>();
  AttendCheck = true;
}

void PlayerMgr::AttendUpdateTime(int64_t ticks) {
  m_AttendUpdateTime = ticks;
  engine::Secure().Set("AttendUpdateTime", std::to_string(ticks));
}

void PlayerMgr::InitMiniGame() {
  BonusGameRSPResult = {};
  BonusGameRSPDefaultReward = 0;
  isEndCrashCar = CrashCar_CoolTime > GameTime;
  isEndRSP = RSP_CoolTime > GameTime;
  // A series that was left half way goes on; a finished one starts afresh.
  if (!isEndRSP && engine::Secure().Int("RSPRound") >= Count(BonusGameRSPResult)) {
    engine::Secure().Set("RSPRound", 0);
    engine::Secure().Set("RSPWinCount", 0);
  }
}
