/*
 * Cuts a series of figures into equal consecutive rounds, reduces each round to one number, and
 * takes the median of those numbers. No state is kept between calls.
 */
#include "bench/Rounds.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace bench {

// Sorts its own copy, so the caller's figures keep their order. An even count gives the upper
// middle value: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

std::vector<std::vector<double>> Rounds(std::span<const double> figures) {
  std::vector<std::vector<double>> rounds;
  // 23 figures make five rounds of 4 and leave 3 out. The floor of 1 keeps the loop below
  // advancing when there are fewer figures than rounds.
  const size_t perRound = std::max<size_t>(1, figures.size() / kRounds);
  for (size_t first = 0; first + perRound <= figures.size(); first += perRound) {
    const std::span<const double> round = figures.subspan(first, perRound);
    rounds.emplace_back(round.begin(), round.end());
  }
  return rounds;
}

Waits OfRounds(std::span<const double> waits) {
  std::vector<double> medians;
  std::vector<double> worsts;
  for (const std::vector<double>& round : Rounds(waits)) {
    medians.push_back(Median(round));
    worsts.push_back(std::ranges::max(round));
  }
  return {Median(medians), Median(worsts)};
}

double MedianRatio(std::span<const double> figures, std::span<const double> against) {
  const std::vector<std::vector<double>> rounds = Rounds(figures);
  const std::vector<std::vector<double>> againstRounds = Rounds(against);
  std::vector<double> ratios;
  // Pairs rounds by position and stops at the shorter series.
  for (size_t round = 0; round < std::min(rounds.size(), againstRounds.size()); ++round) {
    const auto sum = [](const std::vector<double>& values) { return std::reduce(values.begin(), values.end()); };
    ratios.push_back(sum(rounds[round]) / sum(againstRounds[round]));
  }
  return Median(ratios);
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace bench
