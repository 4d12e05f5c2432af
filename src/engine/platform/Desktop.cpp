#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "base/Format.h"
#include "base/Log.h"

namespace engine::Desktop {

bool IsPresent() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

void ShowError(const std::string& title, const std::string& text) {
  if (!IsPresent()) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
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
