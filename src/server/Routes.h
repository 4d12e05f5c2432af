#pragma once

#include <functional>
#include <map>
#include <span>

#include "server/Call.h"

namespace server {

// What the features ask of the server: the handlers of their requests, and hooks into the life of an account. Hooks run
// in the order of the features.
class Routes {
 public:
  // Takes a verified body. Leaves the answer's frame in its last argument, also when it throws a Refusal.
  using Handler = std::function<void(Call&, std::span<const uint8_t>, Bytes&)>;
  using Hook = void (*)(Call&);

  template <class Request, class Response>
  void On(void (*handle)(Call&, const Request&, Response&)) {
    static_assert(static_cast<int>(IdOf<Response>()) == static_cast<int>(IdOf<Request>()) + 1);
    handlers[IdOf<Request>()] = [handle](Call& call, std::span<const uint8_t> body, Bytes& frame) {
      Response answer;
      try {
        handle(call, Unpack<Request>(body), answer);
      } catch (const Refusal& refusal) {
        answer.Result = refusal.result;
        frame = Frame(answer);
        throw;
      }
      frame = Frame(answer);
    };
  }

  // For a message that is never answered.
  template <class Request>
  void On(void (*handle)(Call&, const Request&)) {
    handlers[IdOf<Request>()] = [handle](Call& call, std::span<const uint8_t> body, Bytes&) {
      handle(call, Unpack<Request>(body));
    };
  }

  std::map<PacketID, Handler> handlers;
  // Furnishes an account that was just made.
  std::vector<Hook> onNewAccount;
  // Before every request and login: catches up with the clock (refills, daily resets).
  std::vector<Hook> onCatchUp;
  // After every request that was not refused, logins aside: looks at what it changed.
  std::vector<Hook> onHandled;
  // After a successful login, for notices.
  std::vector<Hook> onLogin;
  // Fills the feature's fields of the snapshot; its notices follow the snapshot.
  std::vector<void (*)(Call&, ResponseUserInfoT&)> onSnapshot;

 private:
  template <class Object>
  static constexpr PacketID IdOf() {
    return kPacketId<typename Object::TableType>;
  }

  template <class Object>
  static Object Unpack(std::span<const uint8_t> body) {
    Object object;
    flatbuffers::GetRoot<typename Object::TableType>(body.data())->UnPackTo(&object);
    return object;
  }
};

// The routes of every feature; see features/Features.h.
const Routes& AllRoutes();

}  // namespace server
