#include "base/NotBuilt.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  for (const auto& quest : call.tables.GetAll<DBDailyAchevement>()) Append(snapshot.Achieves).AchieveID = quest.Index;
  for (const auto& step : call.tables.GetAll<DBAchieve>()) Append(snapshot.Achieves).AchieveID = step.Index;
}

}  // namespace

void CountDeed(Call&, AchieveAction, int64_t) {
  NotBuilt();
}

void AddAchievements(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
