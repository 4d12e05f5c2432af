// What the playtest driver needs of the program that it plays. The driver itself knows only the engine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/BigInteger.h"

namespace playtest {

class Driver;

// A command could not be carried out, or what it expected is not so.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string account = "new";
  std::string language = "en";
  uint64_t seed = 1;
  std::filesystem::path dataFolder;  // a temporary one when empty
  std::filesystem::path shotFolder;  // what the files of `shot` are relative to
};

// Any of these may throw Failure.
class Game {
 public:
  virtual ~Game() = default;

  // Builds the first scene in an empty world. The settings store is open and `options.dataFolder` is set.
  virtual void Start(const Options& options) = 0;
  // After the quit handlers have run and the world has been emptied. Start may follow, on the same data.
  virtual void Stop() = 0;
  // After each frame, pause and jump of the clock: waits for the answers in flight, so that one seed gives one run.
  virtual void Settle() = 0;

  // Passes the title and the greetings.
  virtual void Enter(Driver& driver) = 0;
  // From wherever a monkey left it.
  virtual void ReturnToStage(Driver& driver) = 0;
  // Whether the back key has nothing left to close.
  virtual bool BackWouldQuit() { return false; }
  virtual void DropConnection() = 0;
  // Cuts the connection once the server has answered the next request, and before the game hears of it.
  virtual void LoseNextAnswer() { DropConnection(); }
  // Nothing for an unknown name.
  virtual std::optional<BigInteger> Value(std::string_view name) = 0;
};

// The real game with a local server.
std::unique_ptr<Game> MakeLocalGame();
// One scene of the layouts, without the game.
std::unique_ptr<Game> MakeBareScene(std::string name);

}  // namespace playtest
