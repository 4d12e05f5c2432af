#include "base/NotBuilt.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const JobState& jobs = call.account.jobs;
  snapshot.AutoAlba = jobs.autoAlba;
  for (const DBQuest& job : call.tables.GetAll<DBQuest>()) {
    Data_AlbaT& record = Append(snapshot.Alba);
    record.ID = job.Index;
    record.Level = jobs.levels.contains(job.Index) ? jobs.levels.at(job.Index) : 0;
  }
}

}  // namespace

void AddJobs(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
