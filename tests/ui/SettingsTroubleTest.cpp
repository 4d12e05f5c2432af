#include <sys/resource.h>

#include <csignal>

#include "base/Files.h"
#include "engine/platform/Settings.h"
#include "support/PlayTest.h"

namespace {

// While it lives, no file grows beyond `bytes`.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_Usual);
    const rlimit full{bytes, m_Usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_Usual);
    std::signal(SIGXFSZ, m_Handler);
  }

 private:
  void (*m_Handler)(int);
  rlimit m_Usual{};
};

// A base, so that the folder outlives the game.
struct DataFolder {
  Files::TemporaryFolder folder;
};

class SettingsTroubleSlow : protected DataFolder, public PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsTroubleSlow, ADamagedStoreIsReportedOnceOnTheTitle) {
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

TEST_P(SettingsTroubleSlow, AFullDiskIsReportedOnceInTheGame) {
  Start({.account = "early", .language = GetParam()});
  Play("enter");
  constexpr size_t kRoom = 8 << 20;
  const FullDisk full(kRoom);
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
