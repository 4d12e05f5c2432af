/*
 * Plays the game against a settings store that is damaged, refuses inserts, names an unknown
 * account or meets a full disk, and checks what the player is told. Where a test needs a prepared
 * file, it puts it into the fixture's temporary folder before Start is given that folder. Three of
 * the tests then dismiss the popup and check that it stays away.
 */
#include "base/Files.h"
#include "engine/platform/Settings.h"
#include "player/PlayerMgr.h"
#include "support/FailingDisk.h"
#include "support/PlayTest.h"
#include "support/RunSql.h"

namespace {

// A base, so that the folder outlives the game.
struct DataFolder {
  Files::TemporaryFolder folder;
};

// Bases are destroyed in reverse order, so DataFolder must stay ahead of PlayTest in this list.
class SettingsTroubleSlow : protected DataFolder, public PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsTroubleSlow, ADamagedStoreIsReportedOnceOnTheTitle) {
  // Five thousand question marks are no SQLite database, so the file exists but cannot be read as
  // one.
  Files::Write(folder.Path() / "settings-local.db", std::string(5000, '?'));
  Start({.account = "early", .language = GetParam(), .dataFolder = folder.Path()});
  Play(R"(until shown LoginWin 30
          expect key PublicPoup_Info_Label settings.damaged
          audit
          tap PublicPoup_Ok_Btn
          enter
          expect hidden PublicPoup_Win
          restart
          expect hidden PublicPoup_Win)");
}

// As a later version of the game might leave it. Without the store, every start would make a new account.
TEST_P(SettingsTroubleSlow, AFileThatTakesNothingIsReportedOnceAndLeftForANewOne) {
  // Opening the store once creates the file with its `settings` table, without which the trigger
  // below could not be made.
  engine::SettingsStore earlier;
  earlier.Open(folder.Path());
  earlier.Close();
  // The trigger aborts inserts and leaves reading alone, so the trouble shows when the game first
  // stores a new key.
  RunSql(folder.Path() / "settings-local.db",
         "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'later layout'); END");
  Start({.account = "early", .language = GetParam(), .dataFolder = folder.Path()});
  Play(std::string(R"(until shown LoginWin 30
                      expect key PublicPoup_Info_Label settings.moved
                      audit
                      shot settings-moved-)") +
       GetParam() + R"(.png
                      tap PublicPoup_Ok_Btn
                      enter)");
  const int account = PlayerMgr::Inst().GameID();
  Play(R"(restart
          enter
          expect hidden PublicPoup_Win)");
  EXPECT_EQ(PlayerMgr::Inst().GameID(), account);
}

// As when the game is pointed at a server of other accounts.
TEST_P(SettingsTroubleSlow, AnAccountThatTheServerDoesNotKnowIsSetAsideToBeBroughtBack) {
  engine::SettingsStore earlier;
  earlier.Open(folder.Path());
  earlier.secure.Set("AccountUID", "ELSEWHERE");
  earlier.plain.Set("ClientTestversion", 101);
  earlier.Close();
  Start({.account = "early", .language = GetParam(), .dataFolder = folder.Path()});
  Play(std::string(R"(until shown PublicPoup_Win 30
                      audit
                      shot account-not-found-)") +
       GetParam() + ".png");
  // Looked for while the popup is still open: the old file is set aside before the player answers.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "settings-local.db.account-not-found-1"));
  Play(R"(tap PublicPoup_Ok_Btn
          until shown LoginWin 30)");
}

TEST_P(SettingsTroubleSlow, AFullDiskIsReportedOnceInTheGame) {
  Start({.account = "early", .language = GetParam()});
  Play("enter");
  // The value alone is as long as the room, 8 << 20 = 8388608 bytes, so with its key it cannot
  // fit.
  constexpr size_t kRoom = 8 << 20;
  const FailingDisk full(kRoom);
  engine::Plain().Set("Large", std::string(kRoom, 'x'));
  Play(R"(wait 0.4
          expect key PublicPoup_Info_Label settings.unwritable
          audit
          tap PublicPoup_Ok_Btn
          wait 0.2
          expect hidden PublicPoup_Win)");
}

INSTANTIATE_TEST_SUITE_P(, SettingsTroubleSlow, testing::Values("en", "ko"));

}  // namespace
