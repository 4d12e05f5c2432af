// Opening a long list of letters in a full mailbox, which must cost about the length of both, not their product: a
// list ten times as long may take at most kMostTimesShortList times as long.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "base/CondensedLog.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "protocol/Rewards_generated.h"
#include "server/GameServer.h"
#include "server/MessageBounds.h"
#include "server/Routes.h"

namespace {

using namespace NetCommon;

constexpr int kLongList = static_cast<int>(server::kMostLetters);
constexpr int kShortList = kLongList / 10;
constexpr int kLetters = 20000;
constexpr double kMostTimesShortList = 3;
constexpr int kRequestsThatCount = 20;

// The mailbox's newest letters, which come last in it, are named; each is gold, which always opens. Only the handler
// is timed, on a copy of the account.
void OpenPostInAFullMailbox(benchmark::State& state) {
  static double shortListSeconds = 0;
  DBMgr tables;
  FDBMgr medalLevels;
  if (!tables.LoadDataBase() || !medalLevels.Initialize()) return state.SkipWithError("the tables did not load");
  const server::Options options;
  server::Store store({});
  Random random(1);
  Logger::Condensed log([] { return DateTime(2026, 3, 2); }, TimeSpan::FromSeconds(10));
  server::Session session;

  server::Account full;
  const DateTime expiry(2027, 1, 1);
  for (int64_t uid = 1; uid <= kLetters; ++uid) full.rewards.mail.push_back({uid, 0, MatterType::Coin, 1, expiry});
  RequestOpenPostT request;
  for (int64_t uid = kLetters - state.range() + 1; uid <= kLetters; ++uid) request.PostPK.push_back(uid);
  int32_t kind = 0;
  std::vector<uint8_t> body;
  if (!Util::UnPack(Frame(request), kind, body)) return state.SkipWithError("the request does not unpack");
  const server::Routes::Handler& open = server::AllRoutes().handlers.at(PacketID::RequestOpenPost);

  double seconds = 0;
  for (auto _ : state) {
    server::Call call{tables, medalLevels, options, store, random, log, DateTime(2026, 3, 2), session};
    call.account = full;
    server::Bytes answer;
    const auto start = std::chrono::steady_clock::now();
    open(call, body, answer);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    seconds += took;
    if (call.account.rewards.mail.size() != full.rewards.mail.size() - request.PostPK.size()) {
      return state.SkipWithError("the letters did not all open");
    }
  }
  seconds /= static_cast<double>(state.iterations());

  if (state.iterations() < kRequestsThatCount) return;
  if (state.range() == kShortList) {
    shortListSeconds = seconds;
  } else if (shortListSeconds > 0 && seconds > kMostTimesShortList * shortListSeconds) {
    state.SkipWithError("a list ten times as long costs more than three times as much");
  }
}
BENCHMARK(OpenPostInAFullMailbox)
    ->Arg(kShortList)
    ->Arg(kLongList)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
