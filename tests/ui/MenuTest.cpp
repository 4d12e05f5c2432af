/*
 * Works through the menu: settings, save codes, nickname, logout, account linking and the stage
 * jump. The tests start the game themselves through OpenMenu, because some need a data folder or
 * an account of their own, and a second call stands for a second device. What must last is checked
 * after a restart or a new start, and what must not happen is checked while an answer is still on
 * its way or the connection is down.
 */
#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "player/PlayerMgr.h"
#include "support/PlayTest.h"
#include "ui/lobby/CGUI_AccountInfoWin.h"
#include "ui/lobby/CGUI_AccountSaveLoadWin.h"
#include "ui/lobby/CGUI_MenuWin.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class MenuSlow : public PlayTest {
 protected:
  void OpenMenu(playtest::Options options = {.account = "early"}) {
    Start(std::move(options));
    Play("enter\n tap Menu_Btn\n wait 0.5");
  }

  // Presses at the object's centre for the given time and lets go. The object has to be on screen,
  // or it has no box to press, and the last frame lets the game handle the release before the
  // caller looks at the result.
  void Hold(const engine::Object& object, double seconds) {
    const Vec2 point = engine::ShownBox(object).value().Centre();
    engine::Input::Post({engine::InputEvent::Kind::PointerDown, point});
    Driver().Wait(seconds);
    engine::Input::Post({engine::InputEvent::Kind::PointerUp, point});
    Driver().Frame();
  }

  static std::vector<bool> Switches() {
    const PlayerMgr& player = PlayerMgr::Inst();
    return {player.EfxSound(), player.BGMSound(), player.Quality(), player.Frame(), player.PushOnOff()};
  }
};

TEST_F(MenuSlow, EverySettingIsKeptAndShownAfterARestart) {
  // Each change is the opposite of the default, in the order that Switches returns them. Frame
  // alone starts off, so it is the one that turns on, and a setting that was not kept would show
  // up as its default.
  const char* changes[] = {"EfxSound_Off", "BGM_Off", "Quality_Low", "Frame_High", "Push_Off"};
  OpenMenu();
  EXPECT_EQ(Switches(), (std::vector{true, true, true, false, true}));
  Play("tap Menu_Option_Btn\n wait 0.5");
  for (const char* change : changes) Driver().Tap(Format("Menu_OptionPopup_{0}_Btn", change));

  Play("restart\n enter\n tap Menu_Btn\n wait 0.5\n tap Menu_Option_Btn");
  EXPECT_EQ(Switches(), (std::vector{false, false, false, true, false}));
  for (const char* change : changes) {
    EXPECT_TRUE(Window<CGUI_MenuWin>()->MemWin->Find<engine::Toggle>(Format("Menu_OptionPopup_{0}_Btn", change))->On())
        << change;
  }
}

TEST_F(MenuSlow, ASaveCodeMovesTheAccountToAnotherDevice) {
  // The folders outlive both starts, as the second device still reads the first one's database
  // through the link.
  const Files::TemporaryFolder first, second;
  Logger::Verbose(true);
  testing::internal::CaptureStderr();
  OpenMenu({.account = "early", .dataFolder = first.Path()});
  const int account = PlayerMgr::Inst().GameID();
  const std::string firstIdentity = engine::Secure().Text("AccountUID");
  Play("tap Menu_SaveCode_Btn\n wait 0.5");
  // The value is set before the code is made, so that it travels with the save; the second device
  // reads the 2 after loading.
  engine::Secure().Set("RSPWinCount", 2);
  Play("tap AccountSaveLoad_Check_Btn\n wait 0.5\n tap AccountSaveLoad_Code_Label");
  const std::string code = engine::Device::Clipboard();
  EXPECT_EQ(code.size(), 12u);

  // The two devices share a server.
  std::filesystem::create_symlink(first.Path() / "accounts.sqlite", second.Path() / "accounts.sqlite");
  OpenMenu({.account = "fresh", .dataFolder = second.Path()});
  EXPECT_NE(PlayerMgr::Inst().GameID(), account);
  Play("tap Menu_Load_Btn\n wait 0.5");
  const auto input = Window<CGUI_AccountSaveLoadWin>()->MemWin->Find<engine::TextInput>("AccountSaveLoad_Code_Input");
  // A hold of 0.9 seconds leaves the field empty and one of 1.1 seconds pastes the clipboard, so
  // the limit lies between them.
  Hold(input->Owner(), 0.9);
  EXPECT_EQ(input->Value(), "");
  Hold(input->Owner(), 1.1);
  EXPECT_EQ(input->Value(), code);

  Play("tap AccountSaveLoad_Check_Btn\n wait 0.5\n tap PublicPoup_Ok_Btn\n enter");
  EXPECT_EQ(PlayerMgr::Inst().GameID(), account);
  EXPECT_EQ(engine::Secure().Int("RSPWinCount"), 2);
  Play("expect heroes == 6\n expect stage >= 59\n expect gold >= 25000000");

  // Neither credential reaches the log, which is kept while the code is made and used.
  const std::string identity = engine::Secure().Text("AccountUID");
  const std::string log = testing::internal::GetCapturedStderr();
  Logger::Verbose(false);
  // Proves that the answers were logged at all; with an empty log the checks for missing text
  // below would pass for nothing.
  EXPECT_THAT(log, HasSubstr("received ResponseLoad"));
  // Every text contains the empty string, so the searches mean something only if both identities
  // were read.
  ASSERT_FALSE(identity.empty() || firstIdentity.empty());
  EXPECT_THAT(log, Not(HasSubstr(identity)));
  EXPECT_THAT(log, Not(HasSubstr(firstIdentity)));
  EXPECT_THAT(log, Not(HasSubstr(code)));
  EXPECT_THAT(log, Not(HasSubstr(Text::ToLower(code))));
  Start();  // which lets go of the folder before it is removed
}

TEST_F(MenuSlow, TheNameThatWasSentIsTheOneKept) {
  OpenMenu();
  // A stored time that cannot be parsed must not block the change of name.
  engine::Secure().Set("NicknameChangeCooltime", "soon");
  Play("tap Menu_Acount_Btn\n wait 0.5\n tap AccountInfo_Nickname_Input\n type Ace\n tap AccountInfo_Change_Btn");
  // The answer is still on its way here. The field is overwritten before it arrives, so the name
  // that is kept has to come from the request and not from the field.
  ASSERT_NE(PlayerMgr::Inst().Nickname(), "Ace");
  Window<CGUI_AccountInfoWin>()->MemWin->Find<engine::TextInput>("AccountInfo_Nickname_Input")->Value("not sent!");
  Play("wait 0.5");
  EXPECT_EQ(PlayerMgr::Inst().Nickname(), "Ace");
}

TEST_F(MenuSlow, ALogoutRestartsEvenWhenNobodyIsSignedIn) {
  OpenMenu();
  engine::GamesService::Inst().SignOut();
  Window<CGUI_MenuWin>()->LogOutReload();
  Play("until shown LoginWin");
}

// The request is lost while the connection is down, and the reconnection has to log in to the same account.
TEST_F(MenuSlow, ALinkThatTheServerNeverMadeLeavesTheAccountAsItWas) {
  OpenMenu();
  const int account = PlayerMgr::Inst().GameID();
  Play("drop\n wait 0.1\n tap Menu_Save_Btn\n tap PublicPoup_Ok_Btn\n wait 0.5");
  // The games service has signed in although the request never reached the server. A login that
  // trusted that sign-in alone would end in another account.
  ASSERT_TRUE(engine::GamesService::Inst().IsSignedIn());
  AwaitReconnection();
  EXPECT_EQ(PlayerMgr::Inst().GameID(), account);
  Play("expect stage >= 59\n expect mismatches == 0");
}

TEST_F(MenuSlow, TheStageJumpTakesOnlyRealStages) {
  OpenMenu();
  // Zero, a negative number, a word and a number beyond an int each leave the popup open and the
  // stage where it was.
  for (const char* text : {"0", "-3", "x", "99999999999"}) {
    Window<CGUI_MenuWin>()->OpenStageJumpPopup();
    Play(Format("wait 0.5\n tap Menu_StageJump_Code_Input\n type {0}\n tap Menu_StageJump_Ok_Btn", text));
    Play("expect shown Menu_StageJump_PopUp\n expect stage >= 59");
  }
  Window<CGUI_MenuWin>()->OpenStageJumpPopup();
  Play(
      "tap Menu_StageJump_Code_Input\n type 7\n tap Menu_StageJump_Ok_Btn\n expect hidden MenuWin\n wait 3\n expect "
      "stage == 7");
}

}  // namespace
