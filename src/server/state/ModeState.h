#pragma once

#include <array>
#include <vector>

#include "base/DateTime.h"
#include "data/DuelOutcome.h"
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

// One duel that the player fought, or that a rival fought against the player.
struct DuelRecord {
  int rival = 0;  // the account key
  DuelOutcome outcome{};
  DateTime time;
  // What a defence has brought, until that is collected.
  int score = 0;
  int courage = 0;

  STORED_FIELDS(rival, outcome, time, score, courage)
};

struct DuelTally {
  int fought = 0;
  int won = 0;

  STORED_FIELDS(fought, won)
};

struct DuelState {
  Tickets tickets;
  int season = 0;  // the one that the score and the tallies belong to; 0 before the first visit
  int score = 0;
  DuelTally attacks;
  DuelTally defences;
  int opponent = 0;                 // the account key of the open duel's rival; 0 for none
  std::vector<DuelRecord> records;  // newest first

  STORED_FIELDS(tickets, season, score, attacks, defences, opponent, records)
};

}  // namespace server
