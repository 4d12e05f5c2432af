#include "bench/Rounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Five rounds of four waits of 1 ms, of which `held` rounds each have one wait of 600 ms, as a busy disk gives.
std::vector<double> WaitsWithRoundsHeldUp(int held) {
  std::vector<double> waits(5 * 4, 0.001);
  for (int round = 0; round < held; ++round) waits[round * 4 + 2] = 0.6;
  return waits;
}

TEST(Rounds, AWaitHeldUpInFewerThanHalfTheRoundsDecidesNothing) {
  struct Case {
    int held;
    double worst;
  };
  for (const auto [held, worst] : {Case{0, 0.001}, {1, 0.001}, {2, 0.001}, {3, 0.6}, {5, 0.6}}) {
    const bench::Waits waits = bench::OfRounds(WaitsWithRoundsHeldUp(held));
    EXPECT_DOUBLE_EQ(waits.worst, worst) << held << " rounds held up";
    EXPECT_DOUBLE_EQ(waits.median, 0.001) << held << " rounds held up";
  }
}

// Each round weighs its own sums: a round in which the second figure was held up counts once, not by its sum.
TEST(Rounds, ARatioIsTheMedianOfTheRounds) {
  const std::vector<double> figures(10, 2.0);
  std::vector<double> against(10, 1.0);
  against[0] = against[1] = 100;
  EXPECT_DOUBLE_EQ(bench::MedianRatio(figures, against), 2);
  against.assign(10, 1.0);
  for (int i = 0; i < 6; ++i) against[i] = 4;
  EXPECT_DOUBLE_EQ(bench::MedianRatio(figures, against), 0.5);
}

}  // namespace
