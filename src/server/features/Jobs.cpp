/*
 * Keeps an account's job levels and how far its jobs are automated, both in JobState, which a
 * rebirth clears. AddJobs hooks up the snapshot, which sends that state to the client, and the two
 * requests that change it.
 */
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const JobState& jobs = call.account.jobs;
  snapshot.AutoAlba = jobs.autoAlba;
  for (const DBQuest& job : call.tables.GetAll<DBQuest>()) {
    Data_AlbaT& record = Append(snapshot.Alba);
    record.ID = job.Index;
    // A job without an entry is sent as level 0, and looking it up adds none.
    record.Level = jobs.levels.contains(job.Index) ? jobs.levels.at(job.Index) : 0;
  }
}

void SetLevel(Call& call, const RequestAlbaLvUpdateT& request, ResponseAlbaLvUpdateT& answer) {
  Require(call.tables.Get<DBQuest>(request.Id) && request.Level >= 1, PacketResult::InvalidIndex);
  answer.Id = request.Id;
  answer.Level = call.account.jobs.levels[request.Id] = request.Level;
}

// Stage cards automate jobs without a request, so the job may lie beyond the next one. Gold is the client's to take.
void Automate(Call& call, const RequestAutoAlbaT& request, ResponseAutoAlbaT& answer) {
  JobState& jobs = call.account.jobs;
  const DBQuest& job = Found(call.tables.Get<DBQuest>(request.Id), PacketResult::InvalidIndex);
  Require(request.Type == MatterType::Coin || request.Type == MatterType::Jewel, PacketResult::InvalidMatterType);
  // autoAlba is one past the furthest automated job. From 3, automating job 5 sets it to 6, after
  // which jobs 3 and 4 are refused as sold too.
  Require(job.Index >= jobs.autoAlba, PacketResult::AlreadySold);
  // For Coin the price is 0, and the call only supplies RemainJewel.
  answer.RemainJewel = Pay(call, MatterType::Jewel, request.Type == MatterType::Jewel ? job.AutoCash : 0).ToInt64();
  answer.Id = job.Index;
  jobs.autoAlba = job.Index + 1;
}

}  // namespace

void AddJobs(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(SetLevel);
  routes.On(Automate);
}

}  // namespace server
