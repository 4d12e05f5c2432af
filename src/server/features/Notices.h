// What the server says on the player's ticker. The client shows it as sent, and only once its game scene runs.
#pragma once

#include "server/Call.h"

namespace server {

void Greet(Call& call);
// Speaks when `stage` takes the account past a round number for the first time.
void AnnounceRecord(Call& call, int stage);

}  // namespace server
