// Plays at random. It prefers the buttons that it has tapped least, which leads it into the deepest windows.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/Random.h"

namespace playtest {

class Driver;

class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : m_Driver(driver), m_Chance(seed) {}

  // Ends on the stage. A failure tells the last few deeds; the verbose log has them all.
  void Run(int taps, int mishaps);

 private:
  bool OneIn(int times) { return m_Chance.Next(times) == 0; }
  void Note(std::string deed);

  // False when nothing can be tapped.
  bool Tap();
  void Fidget();
  void Back();
  void Scroll();
  void Type();
  void Mishap();

  Driver& m_Driver;
  Random m_Chance;
  std::map<std::string, int> m_TapsByPath;
  std::deque<std::string> m_LastDeeds;
};

}  // namespace playtest
