/*
 * Holds an adventure run, with its party, steps, end and boosters, and the rest times kept by
 * hero. The party alone decides who is away, so emptying it frees everyone in it.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "base/DateTime.h"
#include "protocol/Enums_generated.h"
#include "server/Stored.h"

namespace server {

struct AdventureStep {
  NetCommon::AdventureEventType type{};
  NetCommon::MatterType reward{};
  int64_t amount = 0;

  STORED_FIELDS(type, reward, amount)
};

struct AdventureState {
  // A linear search of the party; false for every id while it is empty.
  bool IsAway(int uid) const { return std::ranges::count(party, uid) > 0; }

  std::vector<int> party;  // unique ids; empty between runs
  std::vector<AdventureStep> steps;
  DateTime endTime;
  int boosters = 0;
  std::map<int, DateTime> restingUntil;  // by unique id

  STORED_FIELDS(party, steps, endTime, boosters, restingUntil)
};

}  // namespace server
