/*
 * Stamps the attendance board when a snapshot is first filled on a new date, mails that day's
 * prize and reports the board to the client.
 */
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr uint8_t kBoardId = 1;
constexpr int kAttendanceMailTitle = 1;

// Missed days cost nothing, and a full board starts over.
void StampToday(Call& call) {
  Attendance& attendance = call.account.rewards.attendance;
  attendance.date = call.now.Date();
  // The next day is used if the table has a row for it: with rows 1 to 7, day 7 finds no row 8 and
  // goes back to 1.
  attendance.day = call.tables.Get<DBAttendEx>(attendance.day + 1) ? attendance.day + 1 : 1;
  if (const auto* prize = call.tables.Get<DBAttendEx>(attendance.day)) {
    SendMail(call, kAttendanceMailTitle, prize->Type, prize->Reward);
  }
  call.Notify(
      NotifyAttendExT{.ServerTime = call.now.Ticks(), .Id = kBoardId, .Count = static_cast<uint8_t>(attendance.day)});
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const Attendance& attendance = call.account.rewards.attendance;
  // Stamping comes first so that the values below are today's. It also stores the date, so a
  // second snapshot on the same day sends no second prize.
  if (attendance.date < call.now.Date()) StampToday(call);
  snapshot.AttendUpdateTime = attendance.date.Ticks();
  Attach(snapshot.AttendEx) = {.Id = kBoardId, .Count = static_cast<uint8_t>(attendance.day)};
}

}  // namespace

void AddAttendance(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);
}

}  // namespace server
