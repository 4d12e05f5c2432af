/*
 * Holds the items an account owns, the loadouts made from them, the slot counts and the current
 * offers. Loadouts name items by uid, so the order of the owned list does not matter to them.
 */
#pragma once

#include <array>
#include <set>
#include <vector>

#include "base/DateTime.h"
#include "server/Stored.h"

namespace server {

struct Item {
  int uid = 0;
  int id = 0;
  int level = 0;

  STORED_FIELDS(uid, id, level)
};

struct ItemState {
  std::vector<Item> owned;
  std::array<std::vector<int>, 3> loadouts;  // unique ids
  int currentLoadout = 0;
  int slots = 10;
  int storageSlots = 10;
  std::vector<int> offers;  // 0 once bought
  DateTime shakeTime;
  std::set<int> collection;  // every kind ever owned

  STORED_FIELDS(owned, loadouts, currentLoadout, slots, storageSlots, offers, shakeTime, collection)
};

}  // namespace server
