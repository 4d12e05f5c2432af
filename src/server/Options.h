#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/DateTime.h"

namespace server {

// What keeps one peer from crowding out the others. No player comes near any of these.
struct Limits {
  // Connections in all, and those without an account: not logged in yet, or logged out by a newer login. Every
  // connection is taken in while there are fewer than `peers`. Those without an account beyond their places give way,
  // the longest waiting first, once they have had their grace, which is for a client's first round trip: its login on
  // its way. While no connection is free, one of those beyond the places gives way to a new one at once. So a burst of
  // logins, as a restarted server sees, comes in whole, and idle connections keep nobody out.
  int peers = 512;
  int waitingPeers = 64;
  std::chrono::milliseconds waitingGrace = std::chrono::milliseconds(250);
  // For a login, from the moment of connecting; the client itself waits ten minutes for a games-service sign-in. Zero
  // waits for ever.
  std::chrono::milliseconds loginWait = std::chrono::minutes(15);
  // Of messages that have not arrived whole, on all connections together. Beyond it, the connection that holds most of
  // them is dropped.
  size_t partialBytes = 32 << 20;
  // Of answers that wait to be sent, on all connections together, and with the same remedy; and on one connection, a
  // client that asks without ever reading, which is cut off.
  size_t unsentBytes = 32 << 20;
  size_t unsentBytesPerConnection = 8 << 20;
  // For the client of a connection that closes while its answers are on their way, to read them; beyond it, the
  // connection is reset.
  std::chrono::milliseconds closingTime = std::chrono::seconds(10);
  // A device makes one account at its first login. Counted on each connection, so a reconnection starts it again.
  int newAccountsPerConnection = 3;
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
