#pragma once

#include <cstdint>
#include <vector>

#include "base/CondensedLog.h"
#include "base/Random.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "protocol/ReceiveBuffer.h"
#include "server/Options.h"
#include "server/Store.h"

namespace server {

// What the server remembers of one connection.
struct Session {
  int accountPk = 0;  // 0 until it has logged in
  int accountsMade = 0;
};

// The game's rules behind the protocol, without any socket. For one thread at a time.
class GameServer {
 public:
  // Throws std::runtime_error when the tables or the database cannot be read.
  explicit GameServer(Options options);
  GameServer(const GameServer&) = delete;
  ~GameServer();

  // Handles one message in one transaction, which is committed before this returns. Yields the frames to send back:
  // the answer, if the message has one, and then any notices.
  std::vector<std::vector<uint8_t>> Handle(Session& session, const Packet& packet);

  // The server's clock, which runs at UTC+9.
  DateTime Now() const;
  Store& Accounts() { return m_Store; }
  const DBMgr& Tables() const { return m_Tables; }
  // Every line that a client can cause goes through it, so that a flood of them condenses. On the server's clock.
  Logger::Condensed& Log() { return m_Log; }

 private:
  std::vector<std::vector<uint8_t>> Transact(Session& session, const Packet& packet);
  bool Storable(const Account& account, NetCommon::PacketID request);

  Options m_Options;
  DBMgr m_Tables;
  FDBMgr m_MedalTable;
  Store m_Store;
  Random m_Random;
  Logger::Condensed m_Log;
};

}  // namespace server
