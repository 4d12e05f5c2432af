// How a row decides on a machine that other work shares: it measures in rounds, one after another, and its bound holds
// the median of the rounds' figures, so that a round which the other work held up does not decide.
#pragma once

#include <span>
#include <vector>

namespace bench {

inline constexpr int kRounds = 5;

double Median(std::vector<double> values);

// The figures, one to an iteration, cut into kRounds rounds in their order (what is left over joins none).
std::vector<std::vector<double>> Rounds(std::span<const double> figures);

// Of waits: the median of the rounds' medians, and the median of the rounds' worsts.
struct Waits {
  double median = 0;
  double worst = 0;
};
Waits OfRounds(std::span<const double> waits);

// Of two figures taken at each iteration: the median of the rounds' ratios of their sums.
double MedianRatio(std::span<const double> figures, std::span<const double> against);

// The processor time that this thread has taken so far, which a machine busy with other work does not make longer.
double ThreadSeconds();

}  // namespace bench
