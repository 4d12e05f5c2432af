#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/DateTime.h"

namespace server {

// What keeps one peer from crowding out the others. No player comes near any of these.
struct Limits {
  // A device makes one account at its first login.
  int newAccountsPerPeer = 3;
};

// All that a server takes from outside.
struct Options {
  // The accounts' file; empty keeps them in memory.
  std::filesystem::path database;
  // Called on the server's thread.
  std::function<DateTime()> utcNow = DateTime::SystemUtcNow;
  uint64_t seed = 0;
  // Whether the requests that hand out goods for testing are answered.
  bool allowDeveloperRequests = false;
  // JSON that is laid over every new account (see Account::MergeJson), for tests.
  std::string preparedAccount;
  Limits limits;
};

}  // namespace server
