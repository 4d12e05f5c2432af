#pragma once

#include <map>

#include "base/DateTime.h"
#include "server/Stored.h"

namespace server {

struct ShopState {
  // Both by shop row.
  std::map<int, int> buffLevels{{14, 1}};
  std::map<int, int> purchases;
  DateTime freeGachaTime;
  int64_t unsettledJewels = 0;  // spent, and not yet turned into mileage

  STORED_FIELDS(buffLevels, purchases, freeGachaTime, unsettledJewels)
};

}  // namespace server
