#pragma once

#include <vector>

#include "server/Stored.h"

namespace server {

struct Magic {
  int id = 0;
  int level = 1;
  // Slots count from 1; 0 is none.
  int attackSlot = 0;
  int defenceSlot = 0;

  STORED_FIELDS(id, level, attackSlot, defenceSlot)
};

struct MagicState {
  std::vector<Magic> owned;
  int slots = 3;

  STORED_FIELDS(owned, slots)
};

}  // namespace server
