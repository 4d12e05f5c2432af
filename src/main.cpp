#include <malloc.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <future>
#include <optional>

#include "app/Game.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/assets/Layouts.h"
#include "engine/assets/Package.h"
#include "engine/assets/ReadAhead.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "server/Store.h"
#include "server/TcpServer.h"

namespace {

struct Endpoint {
  std::string host;
  int port = server::TcpServer::kDefaultPort;
};

Endpoint ParseEndpoint(const std::string& text) {
  const std::vector<std::string> pieces = Text::Split(text, ':');
  Endpoint endpoint{pieces.front()};
  if (pieces.size() > 1) endpoint.port = Text::ParseInt(pieces.back()).value_or(0);
  if (pieces.size() > 2 || !CLI::ValidIPV4(endpoint.host).empty() || endpoint.port < 1 || endpoint.port > 65535) {
    throw std::runtime_error(Format("--server takes IP[:PORT], not \"{0}\"", text));
  }
  return endpoint;
}

constexpr int kFailed = 1;

// The player's language, where the box has their words: it is shown before the game's texts are read.
std::string_view InTheirLanguage(std::string_view english, std::string_view korean) {
  return engine::Device::Language() == engine::SystemLanguage::Korean ? korean : english;
}

// The folder keeps the player's account as well as the settings, so a copy of its files takes the account along. A
// folder that has been played in has files that must be writable too.
std::string FolderTrouble(const std::filesystem::path& folder, const engine::UnwritableSettings& failure) {
  const std::string reason = std::strerror(failure.error);
  if (failure.error == ENOSPC) {
    return Format(InTheirLanguage("The disk is full, so the game cannot write to its data folder {0} ({1}).\nFree "
                                  "some space on it, and start the game again.",
                                  "디스크가 가득 차서 게임이 데이터 폴더 {0}에 쓸 수 없습니다 ({1}).\n디스크의 "
                                  "공간을 비운 뒤 게임을 다시 시작하세요."),
                  folder.string(), reason);
  }
  return Format(
      InTheirLanguage(
          "The game cannot write to its data folder {0} ({1}).\nMake the folder and its files writable for your user. "
          "Or start the game with --data-dir and a folder that can be written; to keep your account, copy the files "
          "of this folder into it first.",
          "게임이 데이터 폴더 {0}에 쓸 수 없습니다 ({1}).\n이 폴더와 그 안의 파일에 지금 사용자의 쓰기 권한을 "
          "주세요. 또는 쓸 수 있는 다른 폴더를 --data-dir로 지정해 게임을 시작하세요. 계정을 이어 가려면 먼저 이 "
          "폴더의 파일을 그 폴더에 복사하세요."),
      folder.string(), reason);
}

// The built-in server's accounts are the player's own. The game changes nothing in a file in trouble, so the player is
// told what they can do about it.
std::string AccountsTrouble(const std::filesystem::path& file, const server::StoreFailure& failure) {
  switch (failure.cause) {
    case server::StoreFailure::Cause::Damaged:
      return Format(
          InTheirLanguage("The accounts file {0} is damaged ({1}).\nThe game has left it as it is. To go back to a "
                          "backup, put the backup's copy in its place.\nTo start again with a new account, move it "
                          "out of the folder, together with {0}-wal and {0}-shm if they are there.",
                          "계정 파일이 손상되었습니다: {0} ({1}).\n게임은 이 파일을 그대로 두었습니다. 백업으로 "
                          "돌아가려면 백업본을 그 자리에 두세요.\n새 계정으로 다시 시작하려면 이 파일을 폴더 밖으로 "
                          "옮기세요. {0}-wal과 {0}-shm이 있다면 함께 옮기세요."),
          file.string(), failure.reason);
    case server::StoreFailure::Cause::DiskFull:
      return Format(InTheirLanguage("The disk is full, so the accounts file {0} cannot be written ({1}).\nFree "
                                    "some space on it, and start the game again.",
                                    "디스크가 가득 차서 계정 파일 {0}에 쓸 수 없습니다 ({1}).\n디스크의 공간을 "
                                    "비운 뒤 게임을 다시 시작하세요."),
                    file.string(), failure.reason);
    case server::StoreFailure::Cause::ReadOnly:
      return Format(
          InTheirLanguage("The accounts file {0} cannot be written ({1}).\nThe game has left it as it is. Make the "
                          "file and its folder writable for your user. If they are on a disk that cannot be "
                          "written, copy the folder {2} to another disk, and start the game with --data-dir and "
                          "the copy.",
                          "계정 파일 {0}에 쓸 수 없습니다 ({1}).\n게임은 이 파일을 그대로 두었습니다. 파일과 그 "
                          "폴더에 지금 사용자의 쓰기 권한을 주세요. 쓸 수 없는 디스크에 있다면 폴더 {2}를 다른 "
                          "디스크에 복사하고, --data-dir로 그 복사본을 지정해 게임을 시작하세요."),
          file.string(), failure.reason, file.parent_path().string());
    case server::StoreFailure::Cause::Other:
      break;
  }
  return failure.what();
}

// Until the game runs, what goes wrong is said in a box as well: started from a desktop menu, it has no terminal.
bool Opened(std::future<void>& opening) {
  try {
    opening.get();
    return true;
  } catch (const std::exception& error) {
    Logger::Error(error.what());
    engine::Desktop::ShowError(std::string(InTheirLanguage("Vedan cannot start", "게임을 시작할 수 없습니다")),
                               error.what(), std::string(InTheirLanguage("OK", "확인")));
    return false;
  }
}

// Without another server to play on, the game brings its own. Yields the exit status, or nothing for a restart.
std::optional<int> Play(const std::filesystem::path& dataFolder, std::optional<Endpoint> endpoint) {
  engine::Package::Root();
  // However the run ends, nothing that the read-ahead uses is destroyed before it stops.
  const engine::ReadAhead::Finisher readAhead;
  Game::Prepare();
  std::optional<server::TcpServer> localServer;
  // Opening the window takes longest, so the settings and the server open meanwhile.
  std::future<void> opening = std::async(std::launch::async, [&] {
    try {
      engine::Settings().Open(dataFolder, endpoint ? Format("{0}-{1}", endpoint->host, endpoint->port) : "local");
    } catch (const engine::UnwritableSettings& failure) {
      throw std::runtime_error(FolderTrouble(dataFolder, failure));
    } catch (const engine::SettingsInUse&) {
      throw std::runtime_error(Format(
          InTheirLanguage("Another copy of the game is already running on {0}.\nSwitch to that window, or close it "
                          "and start the game again.",
                          "다른 게임이 이미 {0}에서 실행 중입니다.\n그 창으로 돌아가거나, 그 게임을 닫은 뒤 게임을 "
                          "다시 시작하세요."),
          dataFolder.string()));
    }
    if (!endpoint) {
      // The game is its only client, and a new player may look at the login window for as long as they like.
      const std::filesystem::path accounts = dataFolder / "accounts.sqlite";
      try {
        localServer.emplace(
            server::Options{.database = accounts, .seed = Random::FreshSeed(), .limits = {.loginWait = {}}});
      } catch (const server::StoreFailure& failure) {
        throw std::runtime_error(AccountsTrouble(accounts, failure));
      }
      endpoint = {server::TcpServer::kLoopback, localServer->Port()};
    }
  });
  bool opened = false;
  const engine::Host::Exit exit = engine::Host::Run("Vedan", [&] {
    opened = Opened(opening);
    if (!opened) return engine::Host::Quit();
    Game::Start(endpoint->host, endpoint->port);
  });
  const bool failed = !opened || Game::ServerUnreachable();
  Game::Stop();
  if (exit == engine::Host::Exit::Restart) return std::nullopt;
  return failed ? kFailed : 0;
}

}  // namespace

int main(int argc, char** argv) try {
  // Pictures are decoded into large buffers that live only until they are on the graphics processor. Left to itself,
  // the allocator soon serves such sizes from the heap, where freed ones stay with the program; this keeps them apart.
  // A lower bound would also cost the first frame time, in faults on fresh pages.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  // The threads that read ahead would each get a heap of their own, whose freed pages stay resident: about 4 MB more
  // at the peak of entering the game. Two heaps cost the first frame nothing.
  mallopt(M_ARENA_MAX, 2);
  std::filesystem::path dataFolder;
  std::optional<Endpoint> endpoint;
  std::string scene;

  CLI::App app("Vedan: a squad of heroes brawls through the city while you level, collect and are reborn.", "vedan");
  app.set_version_flag("--version", VEDAN_VERSION);
  app.add_flag_callback(
      "--verbose", [] { Logger::Verbose(true); }, "Print the diagnostic log");
  app.add_option("--data-dir", dataFolder, "Where settings and saves are kept; by default $XDG_DATA_HOME/vedan")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--server", [&](const std::string& text) { endpoint = ParseEndpoint(text); },
         "Play on that server instead of the built-in one")
      ->type_name("IP[:PORT]");
  app.add_option("--scene", scene, "Show that scene of the layouts, such as Showcase, instead of the game")
      ->type_name("NAME");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }

  if (!scene.empty()) {
    engine::Host::Run(scene, [&] { engine::Layouts::LoadScene(scene); });
    return 0;
  }
  if (dataFolder.empty()) dataFolder = Files::DataFolder();
  const std::optional<int> status = Play(dataFolder, endpoint);
  if (!status) engine::Host::ExecuteAgain(argv);
  return *status;
} catch (const std::exception& error) {
  Logger::Error(error.what());
  return kFailed;
}
