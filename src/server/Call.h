#pragma once

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "protocol/Messages.h"
#include "server/Account.h"

class DBMgr;
class FDBMgr;

namespace Logger {
class Condensed;
}

namespace server {

using namespace NetCommon;

class Store;
struct Options;
struct Session;

using Bytes = std::vector<uint8_t>;

// One request while it is handled: who asks, and all that a handler may use.
struct Call {
  // Queues a notice, which follows the answer.
  template <class Notice>
  void Notify(const Notice& notice) {
    notices.push_back(Frame(notice));
  }

  const DBMgr& tables;
  const FDBMgr& medalTable;
  const Options& options;
  Store& store;
  Random& random;
  // For every line that the request causes.
  Logger::Condensed& log;
  // On the server's clock, which runs at UTC+9.
  const DateTime now;
  // Of the connection that asks.
  Session& session;

  // Saved when the handler returns. Its `pk` is 0 until a login has found it.
  Account account;
  std::vector<Bytes> notices;
};

struct Refusal {
  PacketResult result;
};

// Ends the handler: the answer goes out with that result and whatever else it holds by then, and nothing changes.
[[noreturn]] inline void Refuse(PacketResult result) {
  throw Refusal{result};
}

inline void Require(bool condition, PacketResult otherwise) {
  if (!condition) Refuse(otherwise);
}

// What the pointer points at, for looking up what a request names.
template <class T>
T& Found(T* thing, PacketResult otherwise) {
  Require(thing != nullptr, otherwise);
  return *thing;
}

// Adds a record to a list of an answer.
template <class Record>
Record& Append(std::vector<std::unique_ptr<Record>>& list) {
  return *list.emplace_back(std::make_unique<Record>());
}

// Gives an answer one of its records.
template <class Record>
Record& Attach(std::unique_ptr<Record>& field) {
  return *(field = std::make_unique<Record>());
}

}  // namespace server
