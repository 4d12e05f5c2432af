#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/Util.h"
#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Call.h"
#include "server/GameServer.h"

namespace server {

// The fixture of tests of the server's rules: a server without sockets, on a clock of the test's, with a new guest
// logged in.
//
//   Edit([](Account& account) { account.wallet.jewels = 100; });
//   EXPECT_EQ(Ask<ResponseBuyHeroT>(RequestBuyHeroT{.MarketID = 4}).Result, PacketResult::NoJewel);
class ServerTest : public testing::Test {
 public:
  static Packet Unframe(const Bytes& frame) {
    ReceiveBuffer buffer;
    buffer.DataReceive(frame);
    return buffer.TakePacket();
  }

 protected:
  // An empty path keeps the accounts in memory.
  explicit ServerTest(const std::filesystem::path& database = {})
      : game({.database = database, .utcNow = [this] { return utcNow; }, .seed = 1}) {
    guestId = LogIn(LoginType::First, "").Account->UID;
  }

  template <class Request>
  void Send(const Request& request) {
    replies.clear();
    for (const Bytes& frame : game.Handle(session, Unframe(Frame(request)))) replies.push_back(Unframe(frame));
  }

  template <class Response, class Request>
  Response Ask(const Request& request) {
    Send(request);
    return Reply<Response>().value();
  }

  // The first message of that kind that the last request brought.
  template <class Message>
  std::optional<Message> Reply() const {
    using Table = typename Message::TableType;
    for (const Packet& reply : replies) {
      const Table* table = reply.ID == kPacketId<Table> ? Read<Table>(reply.Message) : nullptr;
      if (!table) continue;
      Message message;
      table->UnPackTo(&message);
      return message;
    }
    return std::nullopt;
  }

  ResponseLoginT LogIn(LoginType type, const std::string& id, LoginSubType subtype = LoginSubType::Guest) {
    return Ask<ResponseLoginT>(RequestLoginT{.Type = type, .SubType = subtype, .Value = id, .Version = 20});
  }

  ResponseUserInfoT Snapshot() { return Ask<ResponseUserInfoT>(RequestUserInfoT{}); }

  Account Stored() { return game.Accounts().Load(session.accountPk); }

  void Edit(const std::function<void(Account&)>& change) {
    Account account = Stored();
    change(account);
    game.Accounts().Save(account);
  }

  // A Monday, at noon on the server's clock.
  DateTime utcNow{2026, 3, 2, 3};
  GameServer game;
  Session session;
  std::string guestId;
  std::vector<Packet> replies;
};

}  // namespace server
