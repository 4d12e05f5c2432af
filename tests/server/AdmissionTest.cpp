#include "server/Admission.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Id = Admission::Id;

// An admission on a clock that moves only when told, whose judge closes each connection that it is given unless told
// otherwise, and keeps the list of those it judged.
class Admitting {
 public:
  explicit Admitting(const Limits& limits) : admission(limits, [this] { return now; }) {}

  // Connections numbered from 1, in the order of their arrival.
  void Accept(int count) {
    for (int connection = 0; connection < count; ++connection) admission.Accepted(++m_Last);
  }

  // What the admission's judgement ran into.
  std::vector<Id> Judged(void (Admission::*judgement)(const Admission::Judge&),
                         const std::function<void(Id)>& turn = {}) {
    std::vector<Id> judged;
    (admission.*judgement)([&](Id connection) {
      judged.push_back(connection);
      // A judge that leaves each connection waiting would be asked for ever without the guard of a pass.
      if (judged.size() > 20) return admission.Closed(connection);
      if (turn) return turn(connection);
      admission.Closed(connection);
    });
    return judged;
  }

  Admission::Clock::time_point now;
  Admission admission;

 private:
  Id m_Last = 0;
};

// The defaults that keep a burst of logins whole and idle connections from keeping a login out.
TEST(Admission, BeyondSixtyFourPlacesTheLongestWaitingGivesWayAfterAQuarterSecond) {
  Admitting admitting({});
  const Admission::Clock::time_point opened = admitting.now;
  admitting.Accept(64);
  EXPECT_FALSE(admitting.admission.NextGraceEnd()) << "within the places";
  EXPECT_THAT(admitting.Judged(&Admission::EndGraces), IsEmpty());

  admitting.now += 10ms;
  admitting.Accept(2);
  EXPECT_EQ(admitting.admission.NextGraceEnd(), opened + 250ms);
  admitting.now = opened + 249ms;
  EXPECT_THAT(admitting.Judged(&Admission::EndGraces), IsEmpty()) << "within the grace";
  admitting.now = opened + 250ms;
  EXPECT_THAT(admitting.Judged(&Admission::EndGraces), ElementsAre(1, 2));
  EXPECT_EQ(admitting.admission.Waiting(), 64);
  EXPECT_FALSE(admitting.admission.NextGraceEnd());
}

// While no connection is free, those beyond the places give way at once, grace or not, and only until one is.
TEST(Admission, ANewcomerToAFullServerTakesThePlaceOfTheLongestWaiting) {
  Admitting admitting({});
  admitting.Accept(512);
  for (Id connection = 1; connection <= 448; ++connection) admitting.admission.LoggedIn(connection, connection);
  EXPECT_FALSE(admitting.admission.HasRoom());
  EXPECT_THAT(admitting.Judged(&Admission::MakeRoom), IsEmpty()) << "none beyond the places";

  admitting.admission.Closed(1);
  admitting.admission.Accepted(513);
  EXPECT_FALSE(admitting.admission.HasRoom());
  EXPECT_THAT(admitting.Judged(&Admission::MakeRoom), ElementsAre(449));
  EXPECT_TRUE(admitting.admission.HasRoom());
}

// A login takes a connection out of those without an account, and a logout puts it at the back, however long it was
// open: the order is that of their waits. A login that fails leaves a connection without an account too, at the back.
TEST(Admission, ThoseWithoutAnAccountGiveWayInTheOrderOfTheirWaits) {
  Admitting admitting({.peers = 8, .waitingPeers = 1, .waitingGrace = {}});
  admitting.Accept(2);
  EXPECT_THAT(admitting.admission.LoggedIn(1, 7).loggedOut, IsEmpty());
  admitting.admission.LoggedIn(2, 8);
  admitting.Accept(1);
  EXPECT_THAT(admitting.admission.LoggedIn(3, 7).loggedOut, ElementsAre(1));
  admitting.Accept(1);
  admitting.admission.LoggedIn(2, 0);
  EXPECT_THAT(admitting.Judged(&Admission::EndGraces), ElementsAre(1, 4));
  EXPECT_THAT(admitting.Judged(&Admission::EndGraces), IsEmpty());
  EXPECT_EQ(admitting.admission.Open(), 2);
}

// An account keeps its newest connection and the one that it logged out last; one that it logged out, which has logged
// in on another account since, is no longer its.
TEST(Admission, AnAccountKeepsItsNewestConnectionAndTheOneItLoggedOutLast) {
  Admitting admitting({});
  admitting.Accept(5);
  admitting.admission.LoggedIn(1, 7);
  admitting.admission.LoggedIn(2, 7);
  const Admission::Login third = admitting.admission.LoggedIn(3, 7);
  EXPECT_THAT(third.loggedOut, ElementsAre(2));
  EXPECT_THAT(third.toClose, ElementsAre(1));
  admitting.admission.Closed(1);

  admitting.admission.LoggedIn(2, 8);
  const Admission::Login fourth = admitting.admission.LoggedIn(4, 7);
  EXPECT_THAT(fourth.loggedOut, ElementsAre(3));
  EXPECT_THAT(fourth.toClose, IsEmpty()) << "the one logged out before holds another account";
  const Admission::Login fifth = admitting.admission.LoggedIn(5, 7);
  EXPECT_THAT(fifth.loggedOut, ElementsAre(4));
  EXPECT_THAT(fifth.toClose, ElementsAre(3));
}

// Connections that log one another out, each in its turn before it is judged, are judged once in a pass: the one that
// a login put at the back waits for the next.
TEST(Admission, APassJudgesEachConnectionOnce) {
  Admitting admitting({.peers = 3, .waitingPeers = 0, .waitingGrace = 1h});
  admitting.Accept(2);
  admitting.admission.LoggedIn(1, 7);
  admitting.admission.LoggedIn(2, 7);
  admitting.Accept(1);
  const auto logIn = [&](Id connection) { admitting.admission.LoggedIn(connection, 7); };
  EXPECT_THAT(admitting.Judged(&Admission::MakeRoom, logIn), ElementsAre(1, 3));
  EXPECT_THAT(admitting.Judged(&Admission::MakeRoom, [](Id) {}), ElementsAre(2));
  EXPECT_FALSE(admitting.admission.HasRoom()) << "a judge that leaves one waiting keeps it";
}

// Only a connection that has never logged in runs out of time, from its opening.
TEST(Admission, OnlyThoseThatNeverLoggedInRunOutOfTime) {
  Admitting admitting({.loginWait = 15min});
  const Admission::Clock::time_point opened = admitting.now;
  admitting.Accept(2);
  admitting.admission.LoggedIn(1, 7);
  admitting.now += 1min;
  admitting.Accept(1);
  admitting.admission.LoggedIn(3, 7);
  EXPECT_EQ(admitting.admission.NextLoginTimeEnd(), opened + 15min);
  admitting.now = opened + 15min;
  EXPECT_THAT(admitting.Judged(&Admission::EndLoginTimes), ElementsAre(2));
  EXPECT_FALSE(admitting.admission.NextLoginTimeEnd()) << "one logged out has no time limit";

  Admitting forever({.loginWait = {}});
  forever.Accept(1);
  forever.now += 24h;
  EXPECT_FALSE(forever.admission.NextLoginTimeEnd());
  EXPECT_THAT(forever.Judged(&Admission::EndLoginTimes), IsEmpty());
}

}  // namespace
}  // namespace server
