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

  STORED_FIELDS(keys, maxKeys, nextKeyTime)
};

struct ChallengeState {
  int set = 1;
  std::array<int, 20> stars{};
  Tickets tickets;

  STORED_FIELDS(set, stars, tickets)
};

struct DuelState {
  Tickets tickets;

  STORED_FIELDS(tickets)
};

}  // namespace server
