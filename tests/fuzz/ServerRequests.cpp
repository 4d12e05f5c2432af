// Sends the server arbitrary bodies as a logged-in player: it must answer every request with a sound table.
#include <cstdlib>

#include "protocol/Account_generated.h"
#include "server/GameServer.h"
#include "server/Routes.h"

using namespace server;

namespace {

Packet Unframe(const Bytes& frame) {
  ReceiveBuffer buffer;
  buffer.DataReceive(frame);
  return buffer.TakePacket();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GameServer game({.preparedAccount = R"({"wallet": {"jewels": 900000, "medals": 900000, "courage": 900000}})"});
  static Session session;
  if (size == 0) return 0;
  if (session.accountPk == 0) {
    // As a new connection, which may make another account.
    session = {};
    game.Handle(session,
                Unframe(Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20})));
  }

  const auto& handlers = AllRoutes().handlers;
  const PacketID id = std::next(handlers.begin(), data[0] % handlers.size())->first;
  const std::vector<Bytes> frames = game.Handle(session, {id, {data + 1, data + size}});
  if (IsAnswered(id) && static_cast<int>(Unframe(frames.at(0)).ID) != static_cast<int>(id) + 1) std::abort();
  for (const Bytes& frame : frames) {
    const Packet reply = Unframe(frame);
    if (!Verify(reply.ID, reply.Message)) std::abort();
  }
  return 0;
}
