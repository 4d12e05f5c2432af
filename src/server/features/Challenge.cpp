#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  Attach(snapshot.ChallengeDungeon).Id = call.account.challenge.set;
  snapshot.CalcTime = call.now.Date().AddDays(7).Ticks();
  Data_OwnT& tickets = Append(snapshot.Own);
  tickets.ID = static_cast<uint8_t>(OwnType::ChallengeDungeon);
  tickets.Count = call.account.challenge.tickets.count;
}

}  // namespace

void AddChallenge(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
