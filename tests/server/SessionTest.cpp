#include <gmock/gmock.h>

#include "data/ProgressRecords.h"
#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using testing::SizeIs;

TEST_F(ServerTest, ANewAccountHasAllThatTheClientCountsOn) {
  const ResponseUserInfoT snapshot = Snapshot();
  ASSERT_THAT(snapshot.HeroSquad, SizeIs(3));
  EXPECT_THAT(snapshot.HeroSquad[0]->UsingHeroUID, testing::AllOf(SizeIs(3), testing::Each(testing::Gt(0))));
  EXPECT_THAT(snapshot.ItemDeck, SizeIs(3));
  EXPECT_THAT(snapshot.Alba, SizeIs(game.Tables().GetAll<DBQuest>().Count()));
  EXPECT_EQ(snapshot.MagicInfo.at(0)->Equip, 1);
  EXPECT_TRUE(snapshot.ChallengeDungeon && snapshot.AttendEx);
  EXPECT_GT(snapshot.CalcTime, game.Now().Ticks());
}

TEST_F(ServerTest, ALoginFindsOnlyItsOwnAccount) {
  const int guest = session.accountPk;
  const ResponseLoginT signedIn = LogIn(LoginType::First, "player-7", LoginSubType::Google);
  const int other = session.accountPk;
  EXPECT_NE(other, guest);

  EXPECT_EQ(LogIn(LoginType::General, guestId).UserBaseInfo->GameID, guest);
  EXPECT_EQ(LogIn(LoginType::First, guestId).Account->UID, guestId);
  EXPECT_EQ(LogIn(LoginType::First, "player-7", LoginSubType::Google).UserBaseInfo->GameID, other);
  EXPECT_EQ(LogIn(LoginType::General, signedIn.Account->UID).UserBaseInfo->GameID, other);

  EXPECT_EQ(LogIn(LoginType::General, "player-7").Result, PacketResult::NotFoundAccount);
  EXPECT_EQ(LogIn(LoginType::General, "").Result, PacketResult::NotFoundAccount);
  EXPECT_EQ(Snapshot().Result, PacketResult::UnknownError);
}

TEST_F(ServerTest, AConnectionMakesOnlyAFewAccounts) {
  // The fixture's login made the first.
  for (int made = 1; made < Limits{}.newAccountsPerPeer; ++made) {
    EXPECT_EQ(LogIn(LoginType::First, "").Result, PacketResult::Success);
  }
  EXPECT_EQ(LogIn(LoginType::First, "").Result, PacketResult::ErrorAction);
  EXPECT_EQ(LogIn(LoginType::First, "player-7", LoginSubType::Google).Result, PacketResult::ErrorAction);
  EXPECT_EQ(LogIn(LoginType::General, guestId).Result, PacketResult::Success);

  session = {};
  EXPECT_EQ(LogIn(LoginType::First, "").Result, PacketResult::Success);
}

TEST_F(ServerTest, RefusesOldClientsUnsoundBodiesAndDeveloperRequests) {
  EXPECT_EQ(Ask<ResponseDevMoneyT>(RequestDevMoneyT{}).Result, PacketResult::UnknownError);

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
  EXPECT_EQ(offlineTime(), game.Now());

  const DateTime left = game.Now();
  for (int visitToTheTitle = 0; visitToTheTitle < 2; ++visitToTheTitle) {
    utcNow = utcNow.AddHours(2);
    LogIn(LoginType::General, guestId);
    Snapshot();
  }
  EXPECT_EQ(offlineTime(), left);
  EXPECT_EQ(offlineTime(), game.Now());
}

TEST_F(ServerTest, KeepsWhatTheClientReportsAndPaysAStageMedalOnce) {
  Send(RequestC2SGold_StageT{.Stage = 40, .Gold = "123456789012345678901234567890"});
  Send(NotifyC2SGold_StageT{.Stage = 39, .Gold = "5"});
  EXPECT_THAT(replies, SizeIs(0));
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

TEST(Account, ADamagedFieldIsNamed) {
  EXPECT_THAT([] { Account().MergeJson(R"({"wallet": {"jewels": "many"}})"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("wallet: jewels")));
}

}  // namespace
}  // namespace server
