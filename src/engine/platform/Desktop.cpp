#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstring>
#include <thread>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"

namespace engine::Desktop {

bool IsPresent() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

namespace {

// A box is as wide as its longest line, and a screen may be as narrow as a phone's 720 pixels, on which lines of
// this many characters leave a margin.
constexpr int kBoxColumns = 60;

// What ends a program from outside: Ctrl-C in a terminal, a desktop's log-out, `kill`.
constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

pid_t owner = 0;  // of the processes that are to end with it

// In a process that the box starts: it ends with the owner, and reads characters as UTF-8, in the player's locale if it
// can: in the C locale the box would take fonts for Latin letters only, and leave Hangul out. The owner's own locale
// stays as it is, since its other threads may read it meanwhile.
void InAProcessOfTheBox() {
  if (owner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != owner) _exit(1);
  if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// While it lives, those signals end the program as they end any other, and a process that it starts meanwhile ends
// with it. Those that the program was started to ignore stay ignored.
class EndingAsUsual {
 public:
  EndingAsUsual() {
    static const bool watching = pthread_atfork(nullptr, nullptr, InAProcessOfTheBox) == 0;
    for (size_t index = 0; index < kEndingSignals.size(); ++index) {
      sigaction(kEndingSignals[index], nullptr, &m_Usual[index]);
      if (m_Usual[index].sa_handler != SIG_IGN) std::signal(kEndingSignals[index], SIG_DFL);
    }
    owner = watching ? getpid() : 0;
  }
  EndingAsUsual(const EndingAsUsual&) = delete;
  ~EndingAsUsual() {
    owner = 0;
    for (size_t index = 0; index < kEndingSignals.size(); ++index)
      sigaction(kEndingSignals[index], &m_Usual[index], nullptr);
  }

 private:
  std::array<struct sigaction, kEndingSignals.size()> m_Usual{};
};

}  // namespace

void ShowError(const std::string& title, const std::string& text, const std::string& button) {
  if (!IsPresent()) return;
  // The window's handlers only ask the next frame to quit, which the box holds back; and the box may be drawn by a
  // process of its own, which would stay on the screen once the game has gone.
  const EndingAsUsual ending;
  const std::string lines = Text::Wrap(text, kBoxColumns);
  // Enter and Escape both close it.
  const SDL_MessageBoxButtonData close{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), lines.c_str(), 1, &close, nullptr};
  if (SDL_ShowMessageBox(&box, nullptr) != 0) {
    Logger::Detail(Format("Cannot show a box: {0}", std::string_view(SDL_GetError())));
  }
}

void Launch(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A browser outlives the game, and must not keep its sockets open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  if (error != 0)
    return Logger::Error(Format("Cannot run {0}: {1}", command[0], std::string_view(std::strerror(error))));
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine::Desktop
