#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/BigInteger.h"
#include "base/DateTime.h"
#include "server/state/AdventureState.h"
#include "server/state/HeroState.h"
#include "server/state/ItemState.h"
#include "server/state/JobState.h"
#include "server/state/MagicState.h"
#include "server/state/ModeState.h"
#include "server/state/RewardState.h"
#include "server/state/ShopState.h"

namespace server {

// The balances that the server keeps. Gold is not among them: it belongs to the client.
struct Wallet {
  BigInteger jewels;
  BigInteger medals;
  BigInteger courage;
  BigInteger water;
  BigInteger wind;
  BigInteger earth;
  BigInteger fire;
  BigInteger nature;
  BigInteger evolveTickets;
  BigInteger transcendTickets;
  BigInteger miles;
  BigInteger couragePoints;

  STORED_FIELDS(jewels, medals, courage, water, wind, earth, fire, nature, evolveTickets, transcendTickets, miles,
                couragePoints)
};

// Where the player stands, as the client last reported it.
struct StageState {
  BigInteger gold = 10;
  int current = 1;
  int best = 1;
  int medalFlags = 0;  // the stage medals and first-free goods that were taken
  // The field box, counted as the client counts it: only a stage above this one offers a box.
  int boxStage = 0;
  // The stage before, when it was left with its box unopened, which may yet be paid by its video; else 0.
  int leftBoxStage = 0;

  STORED_FIELDS(gold, current, best, medalFlags, boxStage, leftBoxStage)
};

struct Profile {
  std::string nickname;
  int tutorial = 0;  // the last finished step; a new player begins with the opening
  DateTime created;
  DateTime lastActive;
  // The start of an absence that the client has not yet asked about.
  std::optional<DateTime> awaySince;
  // The ticks of the absences that ended in a resume. The client plays them out at its next start.
  int64_t bankedAbsence = 0;
  bool readsKorean = false;  // by the device of the last login
  DateTime renamed;
  // What the device sent along with its request for a save code.
  std::string savedClientState;
  std::set<int> usedCoupons;
  int invites = 0;

  STORED_FIELDS(nickname, tutorial, created, lastActive, awaySince, bankedAbsence, readsKorean, renamed,
                savedClientState, usedCoupons, invites)
};

// All that the server knows of one player.
struct Account {
  // A number that no other hero, item or letter of this account has had.
  int NextUid() { return ++lastUid; }

  std::string ToJson() const;
  // Overwrites the fields that the text holds. Throws std::runtime_error, naming the field, on a wrong one.
  void MergeJson(std::string_view json);

  int pk = 0;  // the database's key, which is also the player's public number
  int lastUid = 0;
  Profile profile;
  Wallet wallet;
  StageState stage;
  HeroState heroes;
  ItemState items;
  MagicState magic;
  JobState jobs;
  RebirthState rebirth;
  ShopState shop;
  RewardState rewards;
  DungeonState dungeon;
  ChallengeState challenge;
  DuelState duel;
  AdventureState adventure;

  STORED_FIELDS(lastUid, profile, wallet, stage, heroes, items, magic, jobs, rebirth, shop, rewards, dungeon, challenge,
                duel, adventure)
};

// The absences that an account banks lie within its life, and a century is longer than any. A clock that runs further
// ahead banks this much.
inline constexpr int64_t kMostBankedAbsence = 36'525 * TimeSpan::kTicksPerDay;

// Throws std::runtime_error, naming the field, for a value that no play can reach. It is applied to every account that
// is loaded, and before every account is stored, so that nothing is stored that cannot be loaded again.
void CheckAccount(const Account& account);

}  // namespace server
