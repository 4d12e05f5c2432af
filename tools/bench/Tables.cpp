// Decrypting and loading every packaged table, which must take less than half a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/Rounds.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"

namespace {

constexpr double kMostSeconds = 0.5;

// The median of the rounds' loads decides.
void LoadAllTables(benchmark::State& state) {
  std::vector<double> loads;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DBMgr tables;
    FDBMgr medalLevels;
    if (!tables.LoadDataBase() || !tables.Errors().empty() || !medalLevels.Initialize()) {
      return state.SkipWithError("a table did not load whole");
    }
    loads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = bench::Median(loads) * 1000;
  state.counters["slowest_ms"] = std::ranges::max(loads) * 1000;
  if (bench::Median(loads) > kMostSeconds) state.SkipWithError("loading the tables took over half a second");
}
BENCHMARK(LoadAllTables)->Iterations(bench::kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
