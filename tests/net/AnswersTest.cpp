/*
 * Plays the server's side against the client: each test sends an answer or a raw packet and then
 * checks the player, the stored settings, the windows or the popup. Answer takes a typed response,
 * while Deliver takes bytes from Util::Pack, which lets a test send a body that no response type
 * would produce. Answers and Refusals are the same ClientTest fixture under two names, one for
 * what an answer changes and one for results other than Success. Tests that need the game scene
 * call EnterGame first; the others run as in the title.
 */
#include "app/CGUI_NetLoadingWin.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Files.h"
#include "core/Util.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "net/ClientTest.h"
#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"

using namespace NetCommon;
using engine::Plain;
using engine::Secure;
using testing::AllOf;
using testing::HasSubstr;

namespace {

using Answers = ClientTest;
using Refusals = ClientTest;

TEST_F(Answers, AnyMessageEndsTheWaitButOnlyItsOwnEndsTheStages) {
  EnterGame();
  network.RequestC2SGold_Stage(2, "10");
  EXPECT_FALSE(ShownWindow<CGUI_NetLoadingWin>());
  network.RequestPostList();
  EXPECT_TRUE(ShownWindow<CGUI_NetLoadingWin>());

  // The lowest int32 as packet ID with an empty body stands for a message that answers neither
  // request. It closes the general window, and the stage window stays until its own response
  // arrives.
  Deliver(Util::Pack(std::numeric_limits<int32_t>::min(), {}));
  EXPECT_FALSE(ShownWindow<CGUI_NetLoadingWin>());
  EXPECT_TRUE(ShownWindow<CGUI_StageNetLoadingWin>());
  Answer(ResponseC2SGold_StageT{});
  EXPECT_FALSE(ShownWindow<CGUI_StageNetLoadingWin>());
}

TEST_F(Answers, ACorruptBodyIsDroppedAndTheConnectionKept) {
  // Cleared first, so that a corrupt body wrongly taken for a login would show up after the loop.
  // The proper login at the end then proves that the client still reads from the same connection.
  network.IsLogin = false;
  for (PacketID id : EnumValuesPacketID()) {
    Deliver(Util::Pack(static_cast<int>(id), {}));
    Deliver(Util::Pack(static_cast<int>(id), std::vector<uint8_t>(16, 0x7F)));
  }
  EXPECT_FALSE(network.IsLogin);
  Answer(ResponseLoginT{});
  EXPECT_TRUE(network.IsLogin);
}

TEST_F(Answers, AnAmountThatIsNoNumberIsSkippedAndTheRestApplied) {
  player.Medal(70);
  player.Gold(5);
  Answer(ResponseRewardMedalT{.StageMedal = 3, .RemainMedal = "many"});
  // A Coin chest leaves the jewels alone although it carries RemainJewel, so Dia stays 0 here.
  Answer(ResponseOpenChestBoxT{.Type = MatterType::Coin, .RemainJewel = 9});
  EXPECT_EQ(player.StageMedalReword, 3);
  EXPECT_EQ(std::tuple(player.Medal(), player.Gold(), player.Dia()), std::tuple(70, 5, 0));

  // Medals are replaced by the remaining amount, 70 to 100, while gold is added, 5 + 20 = 25. The
  // Jewel chest sets Dia to 9 and ignores its PlusGold, or gold would end at 45.
  Answer(ResponseRewardMedalT{.RemainMedal = "100"});
  Answer(ResponseOpenChestBoxT{.Type = MatterType::Coin, .PlusGold = "20"});
  Answer(ResponseOpenChestBoxT{.Type = MatterType::Jewel, .PlusGold = "20", .RemainJewel = 9});
  EXPECT_EQ(std::tuple(player.Medal(), player.Gold(), player.Dia()), std::tuple(100, 25, 9));
}

// As the bounds leave them out: a login's balance that is no number keeps the one that the game has, which would
// otherwise go to the server with the next report.
TEST_F(Answers, ALoginKeepsTheBalancesThatItCarriesAsNoNumber) {
  const BigInteger had = Util::ParseBigInteger("99.9H");
  const auto login = [](const char* gold, const char* medals) {
    ResponseLoginT answer;
    answer.UserBaseInfo = std::make_unique<Data_UserBaseInfoT>();
    answer.UserBaseInfo->Money = std::make_unique<Data_MoneyT>(Data_MoneyT{.Gold = gold, .Jewel = 9, .Medal = medals});
    return answer;
  };
  player.Gold(had);
  player.Medal(had);
  // 1e400 is written like a number but lies beyond the range of a double, so both balances stay at
  // the old value. The jewels of the same answer are still applied.
  Answer(login("1e400", "1e400"));
  EXPECT_EQ(std::tuple(player.Gold(), player.Medal(), player.Dia()), std::tuple(had, had, 9));
  Answer(login("500", "40"));
  EXPECT_EQ(std::tuple(player.Gold(), player.Medal()), std::tuple(500, 40));
}

// The steps build on each other: the first login stores the guest's UID, linking replaces it with
// the profile's, and loading replaces that with the loaded one. At each step the key of the
// previous identity must go, so that only one is left for the next start.
TEST_F(Answers, TheStoredIdentityFollowsFirstLoginLinkAndLoad) {
  ResponseLoginT login;
  login.Type = LoginType::First;
  login.Account = std::make_unique<Data_AccountT>(Data_AccountT{.UID = "guest"});
  Answer(login);
  EXPECT_EQ(Secure().Text("AccountUID"), "guest");

  Answer(ResponseAccountLinkedT{.Value = "profile"});
  EXPECT_EQ(Secure().Text("GoogleLoginUID"), "profile");
  EXPECT_FALSE(Secure().Has("AccountUID"));

  Plain().Set("IsAutoLogin", 1);
  player.Stage(300);
  Answer(ResponseLoadT{.ClientPrivateInfo = "{}", .UID = "loaded"});
  EXPECT_EQ(player.Stage(), 300) << "or the next stage report would set the old account back";
  EXPECT_EQ(Secure().Text("AccountUID"), "loaded");
  EXPECT_EQ(Secure().Text("LoadJsonData"), "{}");
  EXPECT_FALSE(Secure().Has("GoogleLoginUID") || Plain().Has("IsAutoLogin"));
  EXPECT_EQ(Plain().Int("ClientTestversion"), 101) << "or the next start would wipe the loaded account";
}

TEST_F(Answers, ServerTimeRestoresTheTripleSpeed) {
  const DateTime now(2026, 3, 2);
  // The stored value counts minutes left. At -4 the speed stays off; at 90 it ends at midnight
  // plus 1:30, with five seconds on top, hence 01:30:05.
  Secure().Set("GameSpeedTime3X", -4);
  Answer(ResponseServerTimeT{.Tick = now.Ticks(), .Flag = 1});
  EXPECT_EQ(player.NowSpeedState, GameSpeedState::Off);

  Secure().Set("GameSpeedTime3X", 90);
  Answer(ResponseServerTimeT{.Tick = now.Ticks(), .Flag = 1});
  EXPECT_EQ(player.NowSpeedState, GameSpeedState::ThreeX);
  EXPECT_EQ(player.GameSpeedTime3X, DateTime(2026, 3, 2, 1, 30, 5));
}

TEST_F(Answers, TheOfflineRunNeedsAMinuteAwayAFreshStartAndAFinishedTutorial) {
  EnterGame();
  StageMgr::Inst().Initialize();
  const DateTime now(2026, 3, 2);
  const auto runs = [&](int secondsAway, uint8_t flag, TutorialPhase phase) {
    TutorialMgr::Inst().TutorialType = phase;
    Answer(ResponseServerTimeT{.Tick = now.Ticks(), .OfflineTime = now.AddSeconds(-secondsAway).Ticks(), .Flag = flag});
    // The pause request gives the peer a packet to read when no offline run starts. When one does
    // start, its notice arrives first and the pause packet stays unread, so the case that expects
    // true has to come last.
    network.RequestPaues();
    return peer.Receive().ID == PacketID::NotifyOffline_Stage;
  };
  // Each refused case breaks one condition only: 59 seconds instead of 60, a flag of 1, or an
  // unfinished tutorial phase.
  EXPECT_FALSE(runs(59, 0, TutorialPhase::Tutorial_End));
  EXPECT_FALSE(runs(600, 1, TutorialPhase::Tutorial_End));
  EXPECT_FALSE(runs(600, 0, TutorialPhase::Tutorial_ReinforceHero));
  EXPECT_FALSE(runs(600, 0, TutorialPhase::Tutorial_Skill));
  EXPECT_TRUE(runs(60, 0, TutorialPhase::Tutorial_End));
}

TEST_F(Answers, TheTutorialRewardIsIgnoredWhenItCarriesAHero) {
  ResponseTutorialDoneT done;
  done.TutorialDone = 4;
  done.RemainJewel = 500;
  done.Hero = std::make_unique<Data_HeroT>();
  Answer(done);
  EXPECT_EQ(player.Dia(), 0);

  // Only the hero is removed between the two answers, so it alone decides whether the 500 jewels
  // and the next phase are applied.
  done.Hero.reset();
  Answer(done);
  EXPECT_EQ(player.Dia(), 500);
  EXPECT_EQ(TutorialMgr::Inst().TutorialType, TutorialPhase::Tutorial_Rebirth);
}

TEST_F(Refusals, ApplyNothingAndEveryPopupHasItsText) {
  EnterGame();
  int popups = 0;
  for (PacketResult result : EnumValuesPacketResult()) {
    if (result == PacketResult::Success) continue;
    Answer(ResponseOpenChestBoxT{.Result = result, .RemainJewel = 9});
    // A brace left in the text would mean a placeholder that nobody filled in.
    EXPECT_THAT(PopupText(), testing::Not(HasSubstr("{")));
    if (!PopupText().empty()) ++popups;
    // Without closing, the next result that has no popup would be counted with this one's text.
    player.ClosePopup();
  }
  EXPECT_EQ(player.Dia(), 0);
  // Pins how many results show a text. Adding a result with a popup, or losing one, changes the
  // count.
  EXPECT_EQ(popups, 39);
}

TEST_F(Refusals, NameTheFirstFullWaitingRoom) {
  EnterGame();
  player.HeroTeamTotal.resize(5);
  // The squads add up to the five heroes of the total. Five slots give no popup, and four give the
  // text of the second room.
  player.HeroSquadarr = {HeroList(3), HeroList(1), HeroList(1)};
  player.SlotTeamCount = 5;
  network.PacketErrMsg(PacketResult::NoHeroSlot);
  EXPECT_EQ(PopupText(), "");
  player.SlotTeamCount = 4;
  network.PacketErrMsg(PacketResult::NoHeroSlot);
  EXPECT_EQ(PopupText(), LanguageM::GetTextValue("2번대기실부족"));
}

TEST_F(Refusals, OfAnOldVersionStayUpWhenTheSnapshotIsRefusedToo) {
  ResponseLoginT login;
  login.Result = PacketResult::ErrorServerVersion;
  login.ServerVersion = 23;
  Answer(login);
  EXPECT_TRUE(network.IsLogin && network.NoGame);

  ResponseUserInfoT snapshot;
  snapshot.Result = PacketResult::UnknownError;
  Answer(snapshot);
  // 23 comes from the refused login, while 20 is not in the answer and so comes from the client.
  // Both must still be there after the second refusal.
  EXPECT_THAT(PopupText(), AllOf(HasSubstr("20"), HasSubstr("23")));
  // Set while the popup is already up, so the link has to be read at the tap and not when the
  // popup was built.
  network.StoreLink = "https://vedan.example/store";
  TapPopupOk();
  EXPECT_EQ(engine::Device::LastLink(), network.StoreLink);
  EXPECT_FALSE(network.IsQuit);
}

TEST_F(Refusals, WithoutAPopupOfTheirOwnStillEndTheStartUp) {
  ResponseUserInfoT snapshot;
  snapshot.Result = PacketResult::UnknownError;
  Answer(snapshot);
  EXPECT_TRUE(network.NoGame);
  EXPECT_FALSE(network.IsGetUserInfo);
  EXPECT_EQ(PopupText(), LanguageM::GetTextValue("네트워크확인"));
}

TEST_F(Refusals, OfALoginWithoutAPopupOfItsOwnStillEndTheStartUp) {
  ResponseLoginT login;
  login.Result = PacketResult::UnknownError;
  Answer(login);
  // IsLogin is set even by a refused login; NoGame is what tells that the game can't start.
  EXPECT_TRUE(network.IsLogin && network.NoGame);
  EXPECT_EQ(PopupText(), LanguageM::GetTextValue("네트워크확인"));
}

// The shared popup belongs to the game scene.
TEST_F(Refusals, InTheTitleShowNothingThatNeedsTheSharedPopup) {
  for (PacketResult result : {PacketResult::LinkedAccount, PacketResult::ErrorAction, PacketResult::NoMedal}) {
    Answer(NotifyErrorMsgT{.Result = result});
    EXPECT_EQ(PopupText(), "") << EnumNamePacketResult(result);
  }
  EXPECT_FALSE(network.NoGame);
}

// The server may be the wrong one, so the account that it does not know is kept where it can be brought back.
TEST_F(Refusals, OfAnUnknownAccountStartAfreshWithTheStoredOneSetAside) {
  const Files::TemporaryFolder folder;
  const std::filesystem::path kept = folder.Path() / "settings-local.db.account-not-found-1";
  // Opened on a real folder, as the account is set aside as a file next to the settings.
  engine::Settings().Open(folder.Path());
  Secure().Set("AccountUID", "guest");
  Plain().Set("ClientTestversion", 101);
  Answer(NotifyErrorMsgT{.Result = PacketResult::NotFoundAccount});
  EXPECT_FALSE(Secure().Has("AccountUID") || Plain().Has("ClientTestversion"));
  EXPECT_EQ(player.Stage(), 1);
  EXPECT_THAT(PopupText(), AllOf(HasSubstr(LanguageM::GetTextValue("재시작필요")), HasSubstr(kept.filename())));
  // Once the identity has gone aside, there is nothing more to keep.
  Answer(NotifyErrorMsgT{.Result = PacketResult::NotFoundAccount});
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings-local.db.account-not-found-2"));

  // The store has to let go of its file before the kept one takes its name; reopening then reads
  // the old account from disk.
  engine::Settings().Close();
  std::filesystem::rename(kept, folder.Path() / "settings-local.db");
  engine::Settings().Open(folder.Path());
  EXPECT_EQ(Secure().Text("AccountUID"), "guest");
  engine::Settings().Close();
}

TEST_F(Refusals, OfIrregularPlayRestartAfterThreeSeconds) {
  Answer(NotifyErrorMsgT{.Result = PacketResult::ErrorAction});
  // The two runs add up, 2.9 + 0.2 = 3.1, so the restart has to fall between them.
  RunSeconds(2.9f);
  EXPECT_EQ(engine::Host::RequestedExit(), engine::Host::Exit::None);
  RunSeconds(0.2f);
  EXPECT_EQ(engine::Host::RequestedExit(), engine::Host::Exit::Restart);
}

}  // namespace
