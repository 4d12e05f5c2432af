// Decrypting and loading every packaged table, which must take less than half a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "data/DBMgr.h"
#include "data/FDBMgr.h"

namespace {

constexpr double kMostSeconds = 0.5;

void LoadAllTables(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DBMgr tables;
    FDBMgr medalLevels;
    if (!tables.LoadDataBase() || !tables.Errors().empty() || !medalLevels.Initialize()) {
      state.SkipWithError("a table did not load whole");
      break;
    }
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest * 1000;
  if (!state.error_occurred() && slowest > kMostSeconds)
    state.SkipWithError("loading the tables took over half a second");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
