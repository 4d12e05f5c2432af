// Plays the game without a window, on a stepped clock, by real input. Scripts use it through RunScript; tests may
// also call it directly and look at the game between calls. Whatever runs frames throws Failure on a fault.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Files.h"
#include "base/Geometry.h"
#include "playtest/Game.h"
#include "playtest/Monkey.h"

namespace playtest {

class Driver {
 public:
  // Starts the game and runs its first frame. Only one driver may exist at a time.
  explicit Driver(Options options, std::unique_ptr<Game> game = MakeLocalGame());
  Driver(const Driver&) = delete;
  ~Driver();

  Game& Played() const { return *m_Game; }

  // A game that quits or restarts itself in this frame is started again.
  void Frame();
  void Wait(double seconds);
  // Whether it came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // Lands on the centre of what shows of the object, and fails if something else would take the tap. Several taps
  // all fall within one frame, so before any answer can come; each after the first lands on whatever then lies there.
  void Tap(std::string_view path, int taps = 1);
  // Taps it only if it shows and would take the tap; whether it did.
  bool TryTap(std::string_view path);
  void TapAt(Vec2 point, double holdSeconds = 0);
  // Comes to rest before it lets go, so that a list moves by that much and no more.
  void Drag(std::string_view path, Vec2 distance);
  void DragAt(Vec2 start, Vec2 distance);
  // Into the field that has the focus; a line break is the enter key.
  void Type(std::string_view text);
  void Back();
  // About `mishaps` times on the way it loses the connection, goes away or restarts.
  void Monkey(int taps, int mishaps = 0);

  void Away(double seconds);
  void Restart();

  void Shot(const std::filesystem::path& file) const;
  void Audit() const;
  BigInteger Value(std::string_view name) const;

 private:
  void Start();
  void Stop();
  void Step();

  Files::TemporaryFolder m_Scratch;
  Options m_Options;
  std::unique_ptr<Game> m_Game;
  playtest::Monkey m_Monkey;
};

}  // namespace playtest
