#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  Attach(snapshot.ChallengeDungeon).Id = call.account.challenge.set;
  snapshot.CalcTime = call.now.Date().AddDays(7).Ticks();
}

}  // namespace

void AddChallenge(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
