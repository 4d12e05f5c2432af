// Decrypting and loading every packaged table, which must take less than half a second.
#include <benchmark/benchmark.h>

#include "data/DBMgr.h"
#include "data/FDBMgr.h"

namespace {

void LoadAllTables(benchmark::State& state) {
  for (auto _ : state) {
    DBMgr tables;
    FDBMgr medalLevels;
    if (!tables.LoadDataBase() || !tables.Errors().empty() || !medalLevels.Initialize()) {
      state.SkipWithError("a table did not load whole");
      break;
    }
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
