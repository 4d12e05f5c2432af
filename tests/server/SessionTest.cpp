/*
 * Checks logins, what the log writes, and how accounts are kept when stored data, the clock or the
 * file beneath the server go wrong. Most tests run on the ServerTest fixture, which has logged a
 * guest in and holds the session, the server and its clock utcNow. Tests of the file keep the
 * accounts in a temporary folder, so that they can spoil, move or remove them while the server
 * runs. Log lines are read from captured stderr, so a capture has to start before the requests
 * that cause them, and counted lines need the clock moved and the log flushed, or the server
 * closed.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "data/ProgressRecords.h"
#include "protocol/Stage_generated.h"
#include "server/Store.h"
#include "server/Wallet.h"
#include "support/RunSql.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using testing::SizeIs;

TEST_F(ServerTest, ANewAccountHasAllThatTheClientCountsOn) {
  const ResponseUserInfoT snapshot = Snapshot();
  ASSERT_THAT(snapshot.HeroSquad, SizeIs(3));
  EXPECT_THAT(snapshot.HeroSquad[0]->UsingHeroUID, testing::AllOf(SizeIs(3), testing::Each(testing::Gt(0))));
  EXPECT_THAT(snapshot.ItemDeck, SizeIs(3));
  // There is one entry for each row of the table, though a new account has reported no job level
  // yet.
  EXPECT_THAT(snapshot.Alba, SizeIs(game.Tables().GetAll<DBQuest>().Count()));
  EXPECT_EQ(snapshot.MagicInfo.at(0)->Equip, 1);
  EXPECT_TRUE(snapshot.ChallengeDungeon && snapshot.AttendEx);
  EXPECT_GT(snapshot.CalcTime, game.Now().Ticks());
}

TEST_F(ServerTest, ALoginFindsOnlyItsOwnAccount) {
  // A login leaves the account it found in session.accountPk, so the number has to be taken before
  // the next login changes it.
  const int guest = session.accountPk;
  const ResponseLoginT signedIn = LogIn(LoginType::First, "player-7", LoginSubType::Google);
  const int other = session.accountPk;
  EXPECT_NE(other, guest);

  EXPECT_EQ(LogIn(LoginType::General, guestId).UserBaseInfo->GameID, guest);
  // A first login makes an account when it finds none, but a guest id that is known leads back to
  // its own.
  EXPECT_EQ(LogIn(LoginType::First, guestId).Account->UID, guestId);
  EXPECT_EQ(LogIn(LoginType::First, "player-7", LoginSubType::Google).UserBaseInfo->GameID, other);
  EXPECT_EQ(LogIn(LoginType::General, signedIn.Account->UID).UserBaseInfo->GameID, other);

  // The name of a Google player works together with that kind of login. A general login wants the
  // UID that the server gave out, and it makes no account for a name it does not know.
  EXPECT_EQ(LogIn(LoginType::General, "player-7").Result, PacketResult::NotFoundAccount);
  EXPECT_EQ(LogIn(LoginType::General, "").Result, PacketResult::NotFoundAccount);
  // The session had an account until the failed logins, which leave it with none, so a request
  // after them is refused as if nobody had logged in.
  EXPECT_EQ(Snapshot().Result, PacketResult::UnknownError);
}

// A connection that asks for more anyway, as fast as it can, takes one line of the log, and one for their count.
TEST_F(ServerTest, AConnectionMakesOnlyAFewAccounts) {
  // The fixture's login made the first.
  for (int made = 1; made < Limits{}.newAccountsPerConnection; ++made) {
    EXPECT_EQ(LogIn(LoginType::First, "").Result, PacketResult::Success);
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(LogIn(LoginType::First, "").Result, PacketResult::ErrorAction);
  EXPECT_EQ(LogIn(LoginType::First, "player-7", LoginSubType::Google).Result, PacketResult::ErrorAction);
  // With the two refusals above, these make 1,002. The first has a line of its own, and the other
  // 1,001 are counted.
  for (int login = 0; login < 1000; ++login) LogIn(LoginType::First, "");
  // The count is due once ten seconds have passed on this clock, so the test moves it rather than
  // waiting.
  utcNow = utcNow.AddSeconds(10);
  game.Log().Flush();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vedan: server: refused a new account to a connection that has made 3 already\n"
            "vedan: server: refused 1,001 new accounts to connections that had made 3 already in the last 10 s\n");
  // The limit is on new accounts: a connection that has reached it may still log in to one that
  // exists.
  EXPECT_EQ(LogIn(LoginType::General, guestId).Result, PacketResult::Success);

  // The number of accounts made belongs to the session, so a new one starts from nothing.
  session = {};
  EXPECT_EQ(LogIn(LoginType::First, "").Result, PacketResult::Success);
}

// However often a client causes it, a line takes one line of the log in an interval, and one for its count. Each case
// on an account of its own.
TEST_F(ServerTest, ALineThatAClientCausesAgainAndAgainIsCounted) {
  // Both stand outside the table because its functions hold references to them: a set-up stores
  // the save code that the cause sends later.
  std::string saveCode;
  int madeUp = 0;
  // Where verbose is set, the log is switched to verbose for the length of the case. What setUp
  // does stays out of the captured text.
  const struct {
    bool verbose;
    std::function<void()> setUp;
    std::function<void()> cause;
    std::string first;
    std::string count;
  } cases[] = {
      {true, [] {},
       [&] {
         game.Handle(session, {PacketID::RequestC2SGold_Stage, {0xFF, 0xFF, 0xFF, 0x7F}});
       },
       "server: RequestC2SGold_Stage is unknown, unsound or comes before a login\n",
       "server: 99 RequestC2SGold_Stage were unknown, unsound or came before a login"},
      {true, [] {},
       [&] {
         // Each message has another number, from 100,001 to 100,100, yet they share one count.
         // Counted by number, they would fill the log with a line apiece.
         game.Handle(session, {static_cast<PacketID>(100'000 + ++madeUp), {}});
       },
       "server: message 100001 is unknown, unsound or comes before a login\n",
       "server: 99 messages of no kind were unknown, unsound or came before a login"},
      {true, [] {}, [&] { Send(RequestC2SGold_StageT{.Stage = 2, .Gold = "-1"}); },
       "server: refused RequestC2SGold_Stage with ErrorAction\n",
       "server: refused 99 RequestC2SGold_Stage with ErrorAction"},
      {false,
       [&] {
         Snapshot();  // which mails the day's attendance prize
         // The highest lastUid with which an account can still be read. The coupon needs one more,
         // so the request is refused each time and the account stays as it was, ready for the next
         // try.
         Edit([](Account& account) { account.lastUid = 1'000'000'000; });
       },
       [&] { Send(RequestCouponUsingT{.Code = "FIRSTDAY"}); },
       "server: refused RequestCouponUsing, after which account",
       "server: refused 99 RequestCouponUsing after which an account could not be read"},
      {false,
       [&] {
         saveCode = Ask<ResponseSaveCodeT>(RequestSaveCodeT{}).SaveCode;
         Edit([](Account& account) { account.lastUid = std::numeric_limits<int>::max(); });
         // The code has to come from a sound account, which is spoilt afterwards. A second account
         // on a new session then tries to load it.
         session = {};
         LogIn(LoginType::First, "");
       },
       [&] { Send(RequestLoadT{.SaveCode = saveCode}); },
       "server: a save code leads to an account that cannot be used: ",
       "server: 99 save codes led to accounts that cannot be used"},
      {false, [] {},
       [&] {
         // Set again on every round, since the server lowers the gold to the most there is when it
         // reads the account, and a second request would find nothing wrong.
         Edit([](Account& account) { account.stage.gold = *BigInteger::Parse(std::string(kMostGoldDigits + 1, '8')); });
         Send(RequestUserInfoT{});
       },
       "held gold that no play reaches; it now holds the most there is\n",
       "server: 99 accounts held gold that no play reaches"},
  };
  for (const auto& [verbose, setUp, cause, first, count] : cases) {
    // A new session also starts the count of new accounts afresh; with a login for each of the
    // cases, one session would reach its limit.
    session = {};
    LogIn(LoginType::First, "");
    setUp();
    // Writes out what the log still holds from the set-up or an earlier case, so that it neither
    // lands in the captured text nor swallows the first line of this case.
    game.Log().Flush(true);
    Logger::Verbose(verbose);
    testing::internal::CaptureStderr();
    for (int time = 0; time < 100; ++time) cause();
    utcNow = utcNow.AddSeconds(10);
    game.Log().Flush();
    Logger::Verbose(false);
    const std::string log = testing::internal::GetCapturedStderr();
    // Of the 100 causes, the first is written in full, and the other 99 make up the second line.
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;
    EXPECT_THAT(log, testing::HasSubstr(first));
    EXPECT_THAT(log, testing::HasSubstr(count + " in the last 10 s\n"));
  }
}

// What it counted is written as it closes, though the interval is not over.
TEST(GameServer, WritesItsCountsAsItCloses) {
  // Handle takes a packet without its frame, so the framed request is unwrapped again. It carries
  // no guest id, so each time it is handled it asks for a new account.
  const Packet login = ServerTest::Unframe(
      Frame(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 20}));
  testing::internal::CaptureStderr();
  {
    // The clock stands still, so no interval can end here and the count can come from the closing
    // alone. The time is then told as 1 s, not 0.
    GameServer game({.utcNow = [] { return DateTime(2026, 3, 2); }});
    Session session;
    // Five logins, from 0 to 4: three make accounts, the fourth is refused with a line of its own,
    // and the fifth is the one that is counted.
    for (int made = 0; made <= Limits{}.newAccountsPerConnection + 1; ++made) game.Handle(session, login);
  }
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::HasSubstr("server: refused 1 new accounts to connections that had made 3 already in the last 1 s\n"));
}

TEST_F(ServerTest, RefusesOldClientsUnsoundBodiesAndDeveloperRequests) {
  EXPECT_EQ(Ask<ResponseDevMoneyT>(RequestDevMoneyT{}).Result, PacketResult::UnknownError);

  // Handed over directly, because Send builds a sound body from a message. The refusal still comes
  // as the answer that belongs to the request, so the client can match it.
  const auto frames = game.Handle(session, {PacketID::RequestC2SGold_Stage, {0xFF, 0xFF, 0xFF, 0x7F}});
  ASSERT_THAT(frames, SizeIs(1));
  EXPECT_EQ(Read<ResponseC2SGold_Stage>(Unframe(frames[0]).Message)->Result(), PacketResult::UnknownError);

  const auto answer =
      Ask<ResponseLoginT>(RequestLoginT{.Type = LoginType::First, .SubType = LoginSubType::Guest, .Version = 19});
  EXPECT_EQ(answer.Result, PacketResult::ErrorServerVersion);
  EXPECT_EQ(answer.ServerVersion, 20);
}

TEST_F(ServerTest, AnAbsenceIsToldOnce) {
  const auto offlineTime = [&] { return DateTime(Ask<ResponseServerTimeT>(RequestServerTimeT{}).OfflineTime); };
  // Without an absence, the time told is the present one, so nothing has passed between the two.
  EXPECT_EQ(offlineTime(), game.Now());

  const DateTime left = game.Now();
  // Neither a login nor a snapshot uses up the absence: after two visits of two hours each, the
  // time told is still the start, four hours back. The question for the time is what ends it.
  for (int visitToTheTitle = 0; visitToTheTitle < 2; ++visitToTheTitle) {
    utcNow = utcNow.AddHours(2);
    LogIn(LoginType::General, guestId);
    Snapshot();
  }
  EXPECT_EQ(offlineTime(), left);
  EXPECT_EQ(offlineTime(), game.Now());
}

// As a broken real-time clock gives: an absence of more than a century, and then the right time again.
TEST_F(ServerTest, AClockFarAheadAndBackLeavesTheAccountPlaying) {
  const DateTime right = utcNow;
  const auto resume = [&] { return Ask<ResponseServerTimeT>(RequestServerTimeT{.Flag = 1}); };
  // The second round shows that a cut absence leaves the account fit for another one, and the
  // clock is then 80,000 days ahead.
  for (int absence = 0; absence < 2; ++absence) {
    Send(RequestPauesT{});
    utcNow = utcNow.AddDays(40'000);
    const ResponseServerTimeT resumed = resume();
    EXPECT_EQ(resumed.Result, PacketResult::Success);
    // More than a century has passed, but the time told lies no further back than the longest
    // absence that is kept.
    EXPECT_EQ((game.Now() - DateTime(resumed.OfflineTime)).Ticks(), kMostBankedAbsence);
    EXPECT_EQ(Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = 2 + absence, .Gold = "100"}).Result,
              PacketResult::Success);
  }

  // The account now holds times that lie far in the future. Login, pause, resume and a report must
  // all cope with a clock that seems to run backwards.
  utcNow = right;
  EXPECT_EQ(LogIn(LoginType::General, guestId).Result, PacketResult::Success);
  EXPECT_EQ(Snapshot().Result, PacketResult::Success);
  Send(RequestPauesT{});
  EXPECT_EQ(resume().Result, PacketResult::Success);
  EXPECT_EQ(Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = 4, .Gold = "100"}).Result,
            PacketResult::Success);
  EXPECT_EQ(Stored().stage.current, 4);
}

// A request after which the account would not load again is refused, and nothing of it is kept.
TEST_F(ServerTest, NeverStoresWhatItCannotLoad) {
  Snapshot();  // which mails the day's attendance prize
  // Has to follow the snapshot, whose prize would otherwise need a uid past the limit. The coupon
  // then raises lastUid to 1,000,000,001, the first value that cannot be read back.
  Edit([](Account& account) { account.lastUid = 1'000'000'000; });
  const std::string before = Stored().ToJson();
  testing::internal::CaptureStderr();
  const auto coupon = Ask<ResponseCouponUsingT>(RequestCouponUsingT{.Code = "FIRSTDAY"});
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(Format("account {0} could not be read: lastUid is 1000000001", session.accountPk)));
  EXPECT_EQ(coupon.Result, PacketResult::ErrorAction);
  // Comparing the whole account as text shows that no part of the coupon was kept, neither a prize
  // nor a mark that it was used.
  EXPECT_EQ(Stored().ToJson(), before);
  EXPECT_EQ(Snapshot().Result, PacketResult::Success);
}

TEST_F(ServerTest, KeepsWhatTheClientReportsAndPaysAStageMedalOnce) {
  // The gold has 30 digits, far more than a 64-bit number can hold.
  Send(RequestC2SGold_StageT{.Stage = 40, .Gold = "123456789012345678901234567890"});
  // A notification is stored like a report but gets no answer. Stage and gold may both go down,
  // while the highest stage stays at 40.
  Send(NotifyC2SGold_StageT{.Stage = 39, .Gold = "5"});
  EXPECT_THAT(replies, SizeIs(0));
  // Gold that is no number spoils the whole report: the login below still tells stage 39 and not
  // 1.
  EXPECT_EQ(Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = 1, .Gold = "much"}).Result,
            PacketResult::UnknownError);

  const auto medal = Ask<ResponseRewardMedalT>(RequestRewardMedalT{.Stage = 25});
  EXPECT_EQ(Ask<ResponseRewardMedalT>(RequestRewardMedalT{.Stage = 25}).Result, PacketResult::AlreadyRewarded);

  const ResponseLoginT login = LogIn(LoginType::General, guestId);
  EXPECT_EQ(login.UserBaseInfo->Stage, 39);
  EXPECT_EQ(login.UserBaseInfo->HighStage, 40);
  EXPECT_EQ(login.UserBaseInfo->StageMedal, 1);
  EXPECT_EQ(login.UserBaseInfo->Money->Gold, "5");
  EXPECT_EQ(login.UserBaseInfo->Money->Medal, medal.RemainMedal);
}

// The accounts in a file, in which a record can be spoilt behind the server's back.
struct AccountsFile {
  // Has to be declared before the path, which is made from it: members are initialised in the
  // order of their declaration.
  Files::TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "accounts.sqlite";
};

// The order of the bases matters. AccountsFile is built first, so the path exists when it is
// handed to ServerTest, and destroyed last, so the folder outlives the server that has a file open
// in it.
class DamagedAccount : protected AccountsFile, public ServerTest {
 protected:
  DamagedAccount() : ServerTest(path) {}
};

TEST_F(DamagedAccount, IsAnsweredAsNotFoundAndNamedInTheLog) {
  const int spoilt = session.accountPk;
  const std::string saveCode = Ask<ResponseSaveCodeT>(RequestSaveCodeT{}).SaveCode;
  // The text is sound JSON, but jewels is no number. It is written past the server, whose checks
  // would not let it through.
  RunSql(path, R"(UPDATE accounts SET state = '{"wallet": {"jewels": "many"}}' WHERE pk = )" + std::to_string(spoilt));

  testing::internal::CaptureStderr();
  EXPECT_EQ(Snapshot().Result, PacketResult::NotFoundAccount);
  EXPECT_EQ(LogIn(LoginType::General, guestId).Result, PacketResult::NotFoundAccount);
  // Another player's device must not take the damage for its own account.
  LogIn(LoginType::First, "");
  EXPECT_EQ(Ask<ResponseLoadT>(RequestLoadT{.SaveCode = saveCode}).Result, PacketResult::InvalidSaveCode);
  // The refused save code left the session on the new account, which the damage to the other does
  // not touch.
  EXPECT_EQ(Snapshot().Result, PacketResult::Success);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr(Format("{0}: cannot read account {1}: wallet: jewels", path.string(), spoilt)));
}

// Takes the bases in the same order as DamagedAccount, so that the file has its folder before the
// server opens it and until the server has closed it.
class AccountsFileUnderTheServer : protected AccountsFile, public ServerTest {
 protected:
  AccountsFileUnderTheServer() : ServerTest(path) {}

  PacketResult Report(int stage) {
    return Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = stage, .Gold = "100"}).Result;
  }

  // Nothing is acknowledged after a change to the file at `changed`, and the log says why, once for each kind of
  // request however many come.
  void ExpectNothingAcknowledged(const std::filesystem::path& changed, const std::string& why) {
    testing::internal::CaptureStderr();
    // These 98 reports share one line and the snapshot has the other, since it is another kind of
    // request.
    for (int stage = 2; stage < 100; ++stage) EXPECT_EQ(Report(stage), PacketResult::StoredProcedureError);
    EXPECT_EQ(Snapshot().Result, PacketResult::StoredProcedureError);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;
    EXPECT_THAT(log, testing::HasSubstr(Format("RequestC2SGold_Stage failed: {0}: {1} is not the file that the server "
                                               "opened any more: {2}",
                                               path.string(), changed.string(), why)));
    EXPECT_THAT(log, testing::HasSubstr("RequestUserInfo failed: "));
  }
};

TEST_F(AccountsFileUnderTheServer, RemovedItAcknowledgesNothingMore) {
  // On Linux a file that is removed stays usable for a process that has it open. Writes would go
  // on succeeding and be lost when the server ends, so it has to notice that the name is gone.
  for (const char* ending : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + ending);
  ExpectNothingAcknowledged(path, "it was removed");
}

TEST_F(AccountsFileUnderTheServer, ReplacedItAcknowledgesNothingMore) {
  const std::filesystem::path copy = folder.Path() / "copy.sqlite";
  // The copy holds the same bytes, so the content cannot tell the two apart, only which file the
  // name leads to. The rename puts it in place in one step, with no moment at which the file is
  // missing.
  std::filesystem::copy_file(path, copy);
  std::filesystem::rename(copy, path);
  ExpectNothingAcknowledged(path, "another file took its place");
  // The log that the server still has open is emptied, lest the other file take its pages at the next start.
  EXPECT_EQ(std::filesystem::file_size(path.string() + "-wal"), 0);
}

// What was acknowledged is in the database file by then, though it was only in the log that the server still has open:
// the paths name what a kill leaves.
TEST_F(AccountsFileUnderTheServer, WithoutItsLogItAcknowledgesNothingMoreAndKeepsWhatItDid) {
  // Asserted, because the end of the test relies on each of these having been acknowledged.
  for (int stage = 2; stage <= 11; ++stage) ASSERT_EQ(Report(stage), PacketResult::Success);
  const std::filesystem::path log = path.string() + "-wal";
  // SQLite keeps recent changes in this file until they are moved to the database. With its name
  // gone, they would be lost to whoever opens the database next.
  std::filesystem::remove(log);
  ExpectNothingAcknowledged(log, "it was removed");

  const std::filesystem::path left = folder.Path() / "left.sqlite";
  // Copied without a log beside it, so stage 11 below can come from the database file alone.
  std::filesystem::copy_file(path, left);
  EXPECT_FALSE(std::filesystem::exists(log));
  // The stages that were refused after the removal run up to 99, and none of them may show here:
  // the last one acknowledged is 11.
  EXPECT_EQ(Store(left).Load(session.accountPk).stage.current, 11);
}

TEST_F(AccountsFileUnderTheServer, PutBackItStillAcknowledgesNothing) {
  const std::filesystem::path aside = folder.Path() / "aside.sqlite";
  std::filesystem::rename(path, aside);
  ExpectNothingAcknowledged(path, "it was removed");
  // The very file is back under its name, yet the server goes on refusing. Once it has lost its
  // file, putting it back does not make it trust the path again.
  std::filesystem::rename(aside, path);
  EXPECT_EQ(Snapshot().Result, PacketResult::StoredProcedureError);
  // The store itself refuses to begin a transaction, so the refusal does not depend on the kind of
  // request.
  EXPECT_THROW(Store::Transaction{game.Accounts()}, StoreFailure);
}

// Root writes whatever the permission bits say, so the store is opened by a process that gives root up. Each death
// test runs the test again in a process of its own, in a folder of its own.
TEST(Store, SaysThatTheFileOrItsFolderIsReadOnly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const AccountsFile accounts;
  const std::filesystem::path& folder = accounts.folder.Path();
  const std::filesystem::path& file = accounts.path;
  using enum std::filesystem::perms;
  // The rights for others matter when the tests run as root, since the process that opens the
  // store is then not the owner. The texts sought leave the folder open, because each death test
  // has one of its own.
  const struct {
    std::filesystem::path readOnly;
    std::filesystem::perms folderAccess;
    std::string said;
  } cases[] = {
      {folder, owner_read | owner_exec | others_read | others_exec, "its folder [^ ]+ is read-only"},
      {file, all, "/accounts.sqlite: the file is read-only"},
  };
  for (const auto& [readOnly, folderAccess, said] : cases) {
    // In the first case there must be no file, so that the store has to create one in a folder
    // that allows no writing. In the second, a new one is made below.
    std::filesystem::remove(file);
    if (readOnly == file) {
      // Creates the file and closes it again at once, before its rights are cut. The braces are
      // needed: with parentheses, the line would declare a variable named file.
      Store{file};
      std::filesystem::permissions(file, owner_read | others_read);
    }
    std::filesystem::permissions(folder, folderAccess);
    // The exit code tells what happened: 0 for the expected failure, 1 if the store opened, 2 if
    // root could not be given up and 3 for another cause. The group is changed before the user,
    // because a process that is no longer root may not change it.
    EXPECT_EXIT(
        {
          constexpr int kNobody = 65534;
          if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::exit(2);
          try {
            Store{file};
          } catch (const StoreFailure& failure) {
            std::fputs(failure.what(), stderr);
            std::exit(failure.cause == StoreFailure::Cause::ReadOnly ? 0 : 3);
          }
          std::exit(1);
        },
        testing::ExitedWithCode(0), testing::ContainsRegex(said));
    // Gives the owner back the right to write, without which neither the next round nor the
    // clean-up could remove anything from the folder.
    std::filesystem::permissions(folder, owner_all);
  }
}

TEST(Account, ADamagedFieldIsNamed) {
  // The message leads from the section to the field, so a damaged record can be mended by hand.
  EXPECT_THAT([] { Account().MergeJson(R"({"wallet": {"jewels": "many"}})"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("wallet: jewels")));
}

// Values that no play reaches, each of which the handlers would overflow, index out of bounds or cast wrongly.
TEST_F(ServerTest, RefusesAStoredAccountBeyondWhatPlayReachesAndNamesIt) {
  // Some values lie just past an end, such as rebirth.level at 32,768, one more than 16 bits with
  // a sign can hold, or items.currentLoadout at 3, where there are three loadouts counted from 0.
  // Others are the largest that their type holds.
  const std::pair<const char*, std::function<void(Account&)>> damages[] = {
      {"lastUid is 2147483647", [](Account& a) { a.lastUid = std::numeric_limits<int>::max(); }},
      {"heroes.owned[0].medalLevel is 2147483647",
       [](Account& a) { a.heroes.owned.at(0).medalLevel = std::numeric_limits<int>::max(); }},
      {"heroes.owned[1].goldLevel is 0", [](Account& a) { a.heroes.owned.at(1).goldLevel = 0; }},
      {"rebirth.count is 2147483647", [](Account& a) { a.rebirth.count = std::numeric_limits<int>::max(); }},
      {"rebirth.level is 32768", [](Account& a) { a.rebirth.level = 32768; }},
      {"dungeon.keys is 2147483647", [](Account& a) { a.dungeon.keys = std::numeric_limits<int>::max(); }},
      {"profile.bankedAbsence is 9223372036854775807",
       [](Account& a) { a.profile.bankedAbsence = std::numeric_limits<int64_t>::max(); }},
      {"profile.bankedAbsence is -1", [](Account& a) { a.profile.bankedAbsence = -1; }},
      {"heroes.currentSquad is 99", [](Account& a) { a.heroes.currentSquad = 99; }},
      {"heroes.currentSquad is -1", [](Account& a) { a.heroes.currentSquad = -1; }},
      {"items.currentLoadout is 3", [](Account& a) { a.items.currentLoadout = 3; }},
      {"heroes.deckSlots is 11", [](Account& a) { a.heroes.deckSlots = 11; }},
      {"challenge.set is 2147483647", [](Account& a) { a.challenge.set = std::numeric_limits<int>::max(); }},
      {"challenge.started is 21", [](Account& a) { a.challenge.started = 21; }},
      {"duel.score is -1", [](Account& a) { a.duel.score = -1; }},
      {"magic.owned[0].level is 0", [](Account& a) { a.magic.owned.at(0).level = 0; }},
      {"rebirth.attribute is 4", [](Account& a) { a.rebirth.attribute = 4; }},
  };
  const Account sound = Stored();
  for (const auto& [expected, damage] : damages) {
    // A fresh copy for each case, so that one damage at a time is present and the message must be
    // about that one.
    Account damaged = sound;
    damage(damaged);
    // Save takes the damaged account as it is. It is the reading at the next request that refuses
    // it.
    game.Accounts().Save(damaged);
    // So that the log writes this case whole.
    game.Log().Flush(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Snapshot().Result, PacketResult::NotFoundAccount) << expected;
    // The comma after the value ends the number, so that "is 3" would not pass for the start of a
    // longer one.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr(Format("account {0}: {1},", session.accountPk, expected)),
                               testing::HasSubstr("not within")));
  }
  // The same session works again once the record is sound, without a new login.
  game.Accounts().Save(sound);
  EXPECT_EQ(Snapshot().Result, PacketResult::Success);

  // A prepared account with a bad value stops the server as it is built, before any player could
  // receive a copy of it.
  EXPECT_THAT([] { GameServer({.preparedAccount = R"({"heroes": {"currentSquad": 3}})"}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("heroes.currentSquad is 3")));
}

TEST(Account, ANumberThatDoesNotFitItsFieldIsNamed) {
  // The first numbers past an end show where it lies: 2,147,483,648 for 32 bits,
  // 9,223,372,036,854,775,808 for 64, and 256 and -1 for the letter's type, which takes 0 to 255.
  // A fraction is refused, not rounded.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"heroes": {"deckSlots": 1e99}})", "heroes: deckSlots: 1e+99 is not a whole number"},
      {R"({"heroes": {"deckSlots": 2147483648}})", "heroes: deckSlots: 2147483648 is not a whole number"},
      {R"({"heroes": {"deckSlots": 2.5}})", "heroes: deckSlots: 2.5 is not"},
      {R"({"profile": {"bankedAbsence": 9223372036854775808}})", "bankedAbsence: 9223372036854775808 is not"},
      {R"({"rewards": {"mail": [{"type": 256}]}})", "type: 256 is not a whole number from 0 to 255"},
      {R"({"rewards": {"mail": [{"type": -1}]}})", "type: -1 is not"},
  };
  for (const auto& [json, expected] : cases) {
    EXPECT_THAT([json] { Account().MergeJson(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(expected)))
        << json;
  }
  Account account;
  // The outermost values that fit are taken here, although a stored account with this lastUid is
  // refused when the server reads it. Merging checks that a number fits its field; whether play
  // can reach it is a separate check.
  account.MergeJson(R"({"lastUid": 2147483647, "profile": {"bankedAbsence": -9223372036854775808}})");
  EXPECT_EQ(account.profile.bankedAbsence, std::numeric_limits<int64_t>::min());
}

}  // namespace
}  // namespace server
