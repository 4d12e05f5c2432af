// What a request costs its handler alone, on a copy of an account. Opening a long list of letters in a full mailbox
// must cost about the length of both, not their product: a list ten times as long may take at most kMostTimesShortList
// times as long. And a nickname far longer than any, which no peer gets past the server's bound on messages, must still
// cost the handler no more than a coupon code of that length, which is refused on its length alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/CondensedLog.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "protocol/Account_generated.h"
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
constexpr size_t kLongName = 16 << 20;
constexpr double kMostTimesCoupon = 2;

// All that a handler is given, as the server gives it.
class Handling {
 public:
  explicit Handling(benchmark::State& state) : m_State(state) {
    if (!m_Tables.LoadDataBase() || !m_MedalLevels.Initialize()) state.SkipWithError("the tables did not load");
  }

  // The seconds that the handler of that request took on average, each time on a copy of `account`; nothing once the
  // run has failed. `check` looks at the account after each.
  template <class Request>
  std::optional<double> Time(const Request& request, const server::Account& account,
                             const std::function<bool(const server::Account&)>& check = {}) {
    int32_t kind = 0;
    std::vector<uint8_t> body;
    if (m_State.error_occurred() || !Util::UnPack(Frame(request), kind, body)) return std::nullopt;
    const server::Routes::Handler& handle = server::AllRoutes().handlers.at(static_cast<PacketID>(kind));
    double seconds = 0;
    for (auto _ : m_State) {
      server::Call call{m_Tables, m_MedalLevels, m_Options, m_Store, m_Random, m_Log, kNow, m_Session};
      call.account = account;
      server::Bytes answer;
      const auto start = std::chrono::steady_clock::now();
      try {
        handle(call, body, answer);
      } catch (const server::Refusal&) {
      }
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      m_State.SetIterationTime(took);
      seconds += took;
      if (check && !check(call.account)) {
        m_State.SkipWithError("the request did not do what it asked");
        return std::nullopt;
      }
    }
    return seconds / static_cast<double>(m_State.iterations());
  }

 private:
  static inline const DateTime kNow{2026, 3, 2};
  benchmark::State& m_State;
  DBMgr m_Tables;
  FDBMgr m_MedalLevels;
  const server::Options m_Options;
  server::Store m_Store{{}};
  Random m_Random{1};
  Logger::Condensed m_Log{[] { return kNow; }, TimeSpan::FromSeconds(10)};
  server::Session m_Session;
};

// The short run is timed first; the long one fails when it costs more than `most` times as much.
void Compare(benchmark::State& state, double& shortSeconds, bool isShort, std::optional<double> seconds, double most,
             const char* tooLong) {
  if (!seconds || state.iterations() < kRequestsThatCount) return;
  if (isShort) {
    shortSeconds = *seconds;
  } else if (shortSeconds > 0 && *seconds > most * shortSeconds) {
    state.SkipWithError(tooLong);
  }
}

// The mailbox's newest letters, which come last in it, are named; each is gold, which always opens.
void OpenPostInAFullMailbox(benchmark::State& state) {
  static double shortListSeconds = 0;
  server::Account full;
  const DateTime expiry(2027, 1, 1);
  for (int64_t uid = 1; uid <= kLetters; ++uid) full.rewards.mail.push_back({uid, 0, MatterType::Coin, 1, expiry});
  RequestOpenPostT request;
  for (int64_t uid = kLetters - state.range() + 1; uid <= kLetters; ++uid) request.PostPK.push_back(uid);
  const auto allOpened = [&](const server::Account& account) {
    return account.rewards.mail.size() == full.rewards.mail.size() - request.PostPK.size();
  };
  Compare(state, shortListSeconds, state.range() == kShortList, Handling(state).Time(request, full, allOpened),
          kMostTimesShortList, "a list ten times as long costs more than three times as much");
}
BENCHMARK(OpenPostInAFullMailbox)
    ->Arg(kShortList)
    ->Arg(kLongList)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// The coupon first.
void LongestNickname(benchmark::State& state) {
  static double couponSeconds = 0;
  const std::string text(kLongName, 'n');
  const bool isCoupon = state.range() == 0;
  Handling handling(state);
  const std::optional<double> seconds = isCoupon ? handling.Time(RequestCouponUsingT{.Code = text}, {})
                                                 : handling.Time(RequestChangeNicknameT{.Nickname = text}, {});
  Compare(state, couponSeconds, isCoupon, seconds, kMostTimesCoupon,
          "a long nickname costs more than twice what a coupon code of its length costs");
}
BENCHMARK(LongestNickname)
    ->ArgName("nickname")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
