#pragma once

#include <map>

#include "base/DateTime.h"
#include "server/Stored.h"

namespace server {

struct JobState {
  std::map<int, int> levels;  // by job; one that is not listed is not open
  int autoAlba = 2;           // jobs with a lower index run by themselves

  STORED_FIELDS(levels, autoAlba)
};

struct RebirthState {
  int count = 0;
  int level = 0;
  int attribute = 0;  // the favoured element: 0 water, 1 wind, 2 land, 3 fire
  DateTime time;

  STORED_FIELDS(count, level, attribute, time)
};

}  // namespace server
