// What the shop shares with the gacha.
#pragma once

#include "server/Call.h"

namespace server {

// Pays as the wallet does. Jewels also count toward mileage.
void PayInShop(Call& call, MatterType currency, const BigInteger& price);

// Whether that artifact is owned, or waits in the mailbox.
bool HasArtifactComing(const Account& account, int id);

// Refuses when the waiting room of any squad is full.
void RequireRoomForHero(const Account& account);

}  // namespace server
