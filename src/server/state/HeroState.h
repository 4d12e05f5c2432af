#pragma once

#include <array>
#include <set>
#include <vector>

#include "base/DateTime.h"
#include "server/Stored.h"

namespace server {

struct Hero {
  int uid = 0;
  int id = 0;
  int goldLevel = 1;
  int medalLevel = 0;
  int percent = 0;  // the transcendence value

  STORED_FIELDS(uid, id, goldLevel, medalLevel, percent)
};

struct HeroState {
  std::vector<Hero> owned;
  std::array<std::vector<int>, 3> squads;  // unique ids
  int currentSquad = 0;
  int deckSlots = 5;
  int waitSlots = 10;
  std::array<int, 5> offers{};  // 0 once bought; the last is sold for jewels
  DateTime shakeTime;
  std::set<int> collection;  // every kind ever owned

  STORED_FIELDS(owned, squads, currentSquad, deckSlots, waitSlots, offers, shakeTime, collection)
};

}  // namespace server
