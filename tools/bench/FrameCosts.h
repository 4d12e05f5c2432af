// What the game's own frames cost: the processor time of this thread, which is the game's, spent on stepping the world
// undrawn. A loaded machine that makes it wait does not count, nor does the driver's wait for the server's answers.
#pragma once

#include <vector>

#include "playtest/Driver.h"

namespace bench {

class FrameCosts {
 public:
  // Runs a frame of the game and keeps its cost. Throws playtest::Failure on a fault, as the driver does.
  void Run(playtest::Driver& driver);
  void Clear() { m_Milliseconds.clear(); }

  // In milliseconds: 0.5 gives the median and 1 the slowest. 0 before the first frame.
  double Percentile(double fraction) const;

 private:
  std::vector<double> m_Milliseconds;
};

}  // namespace bench
