/*
 * Keeps two lines of places, one for connections without an account and one for those that never
 * logged in; a new connection stands in both. Places are added at the end with the current time,
 * so the front is the oldest. Each State holds iterators to its places, so a connection can leave
 * from the middle of a line without a search. Logins and closes move the places, and the judging
 * passes work from the fronts.
 */
#include "server/Admission.h"

#include <utility>

namespace server {

Admission::Admission(const Limits& limits, std::function<Clock::time_point()> now)
    : m_Limits(limits), m_Now(std::move(now)) {}

bool Admission::HasRoom() const {
  return Open() < m_Limits.peers;
}

bool Admission::IsBeyondThePlaces() const {
  return Waiting() > m_Limits.waitingPeers;
}

void Admission::Accepted(Id connection) {
  const auto [state, isNew] = m_Connections.try_emplace(connection);
  if (!isNew) return;
  StartWaiting(connection, state->second);
  state->second.neverLoggedIn = Enter(m_NeverLoggedIn, connection);
}

Admission::Login Admission::LoggedIn(Id connection, int account) {
  Login login;
  const auto found = m_Connections.find(connection);
  // A failed login on a connection without an account compares 0 with 0 and returns here, so it
  // keeps its place and its waiting time.
  if (found == m_Connections.end() || found->second.account == account) return login;
  State& state = found->second;
  Release(connection, state);
  // A login that failed leaves it without an account, as a logout does.
  if (account == 0) {
    StartWaiting(connection, state);
    return login;
  }

  StopWaiting(state);
  if (state.neverLoggedIn) {
    m_NeverLoggedIn.erase(*state.neverLoggedIn);
    state.neverLoggedIn.reset();
  }
  // Must come before the older holder is recorded below. Otherwise a connection that takes its own
  // account back would still be listed as logged out, and would land in toClose itself.
  if (const auto last = m_LoggedOut.find(state.loggedOutOf); last != m_LoggedOut.end() && last->second == connection) {
    m_LoggedOut.erase(last);
  }
  state.loggedOutOf = 0;
  state.account = account;

  const auto [holder, isFirst] = m_Holders.try_emplace(account, connection);
  if (isFirst) return login;
  const Id older = std::exchange(holder->second, connection);
  State& other = m_Connections.at(older);
  other.account = 0;
  other.loggedOutOf = account;
  StartWaiting(older, other);
  login.loggedOut.push_back(older);
  const auto [last, isFirstLoggedOut] = m_LoggedOut.try_emplace(account, older);
  // If connections 1, 2 and 3 log in to one account in turn, the second login logs out 1, and the
  // third logs out 2 and hands back 1 to be closed.
  if (!isFirstLoggedOut) login.toClose.push_back(std::exchange(last->second, older));
  return login;
}

void Admission::Closed(Id connection) {
  const auto found = m_Connections.find(connection);
  if (found == m_Connections.end()) return;
  State& state = found->second;
  StopWaiting(state);
  if (state.neverLoggedIn) m_NeverLoggedIn.erase(*state.neverLoggedIn);
  Release(connection, state);
  if (const auto last = m_LoggedOut.find(state.loggedOutOf); last != m_LoggedOut.end() && last->second == connection) {
    m_LoggedOut.erase(last);
  }
  m_Connections.erase(found);
}

void Admission::MakeRoom(const Judge& judge) {
  JudgeFronts(
      m_Waiting, [this](const Place&) { return IsBeyondThePlaces() && !HasRoom(); }, judge);
}

void Admission::EndGraces(const Judge& judge) {
  JudgeFronts(
      m_Waiting,
      [this](const Place& place) { return IsBeyondThePlaces() && m_Now() - place.since >= m_Limits.waitingGrace; },
      judge);
}

void Admission::EndLoginTimes(const Judge& judge) {
  // Zero means no limit; without this return every place would count as overdue at once.
  if (m_Limits.loginWait.count() == 0) return;
  JudgeFronts(
      m_NeverLoggedIn, [this](const Place& place) { return m_Now() - place.since >= m_Limits.loginWait; }, judge);
}

std::optional<Admission::Clock::time_point> Admission::NextGraceEnd() const {
  if (!IsBeyondThePlaces()) return std::nullopt;
  return m_Waiting.front().since + m_Limits.waitingGrace;
}

std::optional<Admission::Clock::time_point> Admission::NextLoginTimeEnd() const {
  if (m_Limits.loginWait.count() == 0 || m_NeverLoggedIn.empty()) return std::nullopt;
  return m_NeverLoggedIn.front().since + m_Limits.loginWait;
}

void Admission::StartWaiting(Id id, State& state) {
  StopWaiting(state);
  state.waiting = Enter(m_Waiting, id);
}

void Admission::StopWaiting(State& state) {
  if (!state.waiting) return;
  m_Waiting.erase(*state.waiting);
  state.waiting.reset();
}

void Admission::Release(Id id, State& state) {
  if (const auto holder = m_Holders.find(state.account); holder != m_Holders.end() && holder->second == id) {
    m_Holders.erase(holder);
  }
  state.account = 0;
}

Admission::Line::iterator Admission::Enter(Line& line, Id id) {
  return line.insert(line.end(), Place{id, m_Now(), m_NextOrder++});
}

// The judge may erase the front or add places, so only order numbers are kept across its call.
// With the next order at 8, a connection that rejoins during the pass gets 8 or more and is not
// judged. If place 6 is judged and stays, 6 > 6 fails and the pass ends.
void Admission::JudgeFronts(Line& line, const std::function<bool(const Place&)>& gives, const Judge& judge) {
  const uint64_t end = m_NextOrder;
  uint64_t judged = 0;
  while (!line.empty() && line.front().order > judged && line.front().order < end && gives(line.front())) {
    judged = line.front().order;
    judge(line.front().connection);
  }
}

}  // namespace server
