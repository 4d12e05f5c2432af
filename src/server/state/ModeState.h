#pragma once

#include <array>

#include "base/DateTime.h"
#include "server/Stored.h"

namespace server {

// A stock of entry tickets that refills with time.
struct Tickets {
  int count = 5;
  DateTime fullTime;

  STORED_FIELDS(count, fullTime)
};

struct DungeonState {
  int keys = 3;
  int maxKeys = 3;
  DateTime nextKeyTime;
  int entered = 0;  // the dungeon of the open run; 0 for none

  STORED_FIELDS(keys, maxKeys, nextKeyTime, entered)
};

struct ChallengeState {
  int set = 1;
  std::array<int, 20> stars{};
  Tickets tickets;
  DateTime endTime;  // of the set
  int started = 0;   // the area of the open battle; 0 for none

  STORED_FIELDS(set, stars, tickets, endTime, started)
};

struct DuelState {
  Tickets tickets;

  STORED_FIELDS(tickets)
};

}  // namespace server
