#pragma once

// Asks whether to go to the shop, and on a yes shows its speed boosts and video offers.
void OfferShopBoosts();
