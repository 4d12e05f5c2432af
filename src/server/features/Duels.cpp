#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  Data_OwnT& tickets = Append(snapshot.Own);
  tickets.ID = static_cast<uint8_t>(OwnType::Pvp);
  tickets.Count = call.account.duel.tickets.count;
}

}  // namespace

void AddDuels(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
