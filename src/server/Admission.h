#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/Options.h"

namespace server {

// Who of the open connections gives way, and when, by the rules of `Limits`; with no socket in it. It is told of each
// connection taken in, each login handled and each close, and keeps those without an account in the order in which
// they give way, with the counts as they change: so each of these, and each judgement, costs the same however many
// connections are open.
//
// Those without an account are those that have not logged in yet, and those whose account a newer login took. Such a
// connection waits from its opening, or from its logout, and the longest waiting gives way first.
class Admission {
 public:
  using Clock = std::chrono::steady_clock;
  // The server's name for a connection, never used twice.
  using Id = uint64_t;
  // Serves a connection a turn of what it has sent, and closes it if it still has no account after it. Either way, it
  // tells the admission before it returns.
  using Judge = std::function<void(Id)>;

  explicit Admission(const Limits& limits, std::function<Clock::time_point()> now = Clock::now);

  // Whether another connection may be taken in.
  bool HasRoom() const;
  int Open() const { return static_cast<int>(m_Connections.size()); }
  // Of those without an account, which may be more than their places.
  int Waiting() const { return static_cast<int>(m_Waiting.size()); }

  void Accepted(Id connection);

  // What a login did to the other connections.
  struct Login {
    // Those that held its account before: they have none now, and should be told so.
    std::vector<Id> loggedOut;
    // Those that it logged out before: an account keeps its newest connection and the one that it logged out last, so
    // that one account logged in on many connections in turn cannot fill the places of those without an account.
    std::vector<Id> toClose;
  };
  // After a login was handled on `connection`, which holds `account` from then on, or none when the login failed.
  Login LoggedIn(Id connection, int account);

  void Closed(Id connection);

  // For a newcomer while no connection is free: those beyond the places are judged, the longest waiting first, grace
  // or not, until one is free.
  void MakeRoom(const Judge& judge);
  // Those beyond the places that have had their grace are judged, the longest waiting first.
  void EndGraces(const Judge& judge);
  // Those that have never logged in and whose time to log in is over are judged, the first opened first.
  void EndLoginTimes(const Judge& judge);

  // When the next grace ends while those without an account are beyond their places.
  std::optional<Clock::time_point> NextGraceEnd() const;
  // When the next time to log in ends, if there is such a limit.
  std::optional<Clock::time_point> NextLoginTimeEnd() const;

 private:
  struct Place {
    Id connection;
    Clock::time_point since;
    // Rises with each place taken, in either line, so that a pass of judgement knows those that came during it.
    uint64_t order;
  };
  using Line = std::list<Place>;

  struct State {
    int account = 0;
    // The account that a newer login took from it, until it logs in again.
    int loggedOutOf = 0;
    // Its place among those without an account, while it has none.
    std::optional<Line::iterator> waiting;
    // Its place among those that have never logged in, until it does.
    std::optional<Line::iterator> neverLoggedIn;
  };

  bool IsBeyondThePlaces() const;
  void StartWaiting(Id id, State& state);
  void StopWaiting(State& state);
  void Release(Id id, State& state);
  Line::iterator Enter(Line& line, Id id);
  // Judges the front of `line` while `gives` says that it gives way, each only once: a connection that joins the line
  // meanwhile, or one that the judge left in its place, ends the pass.
  void JudgeFronts(Line& line, const std::function<bool(const Place&)>& gives, const Judge& judge);

  const Limits m_Limits;
  const std::function<Clock::time_point()> m_Now;
  std::unordered_map<Id, State> m_Connections;
  Line m_Waiting;
  Line m_NeverLoggedIn;
  // The connection that holds each account that one holds.
  std::unordered_map<int, Id> m_Holders;
  // The connection that each account logged out last, while it has no account.
  std::unordered_map<int, Id> m_LoggedOut;
  uint64_t m_NextOrder = 1;
};

}  // namespace server
