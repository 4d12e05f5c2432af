// The entry tickets of the duel league and of the challenge dungeon: five of each, and one comes back every half hour.
#pragma once

#include "protocol/Records_generated.h"
#include "server/Routes.h"

namespace server {

// Refills and sells both kinds, and reports them in the snapshot.
void AddTickets(Routes& routes);

// Takes one ticket, or refuses with that mode's result code, and lists what is left in the answer's `own`.
void SpendTicket(Call& call, OwnType kind, std::vector<std::unique_ptr<Data_OwnT>>& own);

}  // namespace server
