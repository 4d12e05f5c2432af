/*
 * Checks the messages that the server sends unasked: a greeting when the game is entered and a
 * notice for stages passed.
 */
#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {

using NoticesTest = ServerTest;

TEST_F(NoticesTest, GreetsInTheDevicesLanguageOnlyOnEnteringTheGame) {
  EXPECT_FALSE(Reply<NotifyMsgT>());
  // Flag 0 brings the greeting, while a login alone and Flag 1 bring none.
  Send(RequestServerTimeT{.Flag = 0});
  EXPECT_EQ(Reply<NotifyMsgT>().value().Msg, "Welcome to the streets, Rookie1!");
  Send(RequestServerTimeT{.Flag = 1});
  EXPECT_FALSE(Reply<NotifyMsgT>());

  Send(RequestLoginT{
      .Type = LoginType::First, .SubType = LoginSubType::Guest, .Value = guestId, .SystemLanguage = 23, .Version = 20});
  Send(RequestServerTimeT{.Flag = 0});
  EXPECT_TRUE(Reply<NotifyMsgT>().value().Msg.starts_with("Rookie1 님"));
}

TEST_F(NoticesTest, AnnouncesEachHundredthStageOnce) {
  // Falling back to 99 and reaching 100 again stays silent, and 203 is announced as 200, the last
  // full hundred.
  const std::pair<int, std::string> reports[] = {
      {99, ""}, {100, "Rookie1 has reached stage 100!"}, {99, ""}, {100, ""}, {203, "Rookie1 has reached stage 200!"}};
  for (const auto& [stage, notice] : reports) {
    RequestC2SGold_StageT report;
    report.Stage = stage;
    report.Gold = "0";
    Send(report);
    EXPECT_EQ(Reply<NotifyMsgT>().value_or(NotifyMsgT{}).Msg, notice) << stage;
  }
}

}  // namespace server
