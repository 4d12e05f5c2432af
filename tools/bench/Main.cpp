// Runs the benchmarks like any, and fails when one of them reports that it broke its bound.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failures.push_back(run.benchmark_name() + ": " + run.error_message);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::vector<std::string> failures;
};

// The rows' files, the server's accounts among them, lie in memory when the system has a place for that and no other
// place is asked for. On a disk each of the server's commits waits for its flush, which a disk that other work shares
// can hold for half a second; a row would then time the disk, not the server.
void KeepFilesInMemory() {
  std::error_code ignored;
  if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ignored)) {
    setenv("TMPDIR", "/dev/shm", 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  KeepFilesInMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const std::string& failure : reporter.failures) std::fprintf(stderr, "failed %s\n", failure.c_str());
  return reporter.failures.empty() ? 0 : 1;
}
