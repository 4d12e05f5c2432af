#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const DungeonState& dungeon = call.account.dungeon;
  snapshot.DungeonTickets = dungeon.keys;
  snapshot.MaxDungeonTickets = dungeon.maxKeys;
  snapshot.DungeonTicketTime = dungeon.nextKeyTime.Ticks();
}

}  // namespace

void AddDungeons(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server
