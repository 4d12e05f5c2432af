// What a request costs its handler alone, on a copy of an account. Opening a long list of letters in a full mailbox
// must cost about the length of both, not their product: a list ten times as long may take at most kMostTimesShortList
// times as long. And a nickname far longer than any, which no peer gets past the server's bound on messages, must still
// cost the handler no more than a coupon code of that length, which is refused on its length alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/CondensedLog.h"
#include "base/Format.h"
#include "bench/Rounds.h"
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
constexpr size_t kLongName = 16 << 20;
constexpr double kMostTimesCoupon = 2;

// All that a handler is given, as the server gives it.
class Handling {
 public:
  explicit Handling(benchmark::State& state) : m_State(state) {
    if (!m_Tables.LoadDataBase() || !m_MedalLevels.Initialize()) state.SkipWithError("the tables did not load");
  }

  // A request as its handler takes it.
  struct Prepared {
    const server::Routes::Handler* handle = nullptr;
    std::vector<uint8_t> body;
  };

  template <class Request>
  static Prepared Prepare(const Request& request) {
    Prepared prepared;
    int32_t kind = 0;
    if (Util::UnPack(Frame(request), kind, prepared.body)) {
      prepared.handle = &server::AllRoutes().handlers.at(static_cast<PacketID>(kind));
    }
    return prepared;
  }

  // The processor seconds that the handler of that request takes on a copy of `account`; nothing once the run has
  // failed. `check` looks at the account after it.
  std::optional<double> Time(const Prepared& request, const server::Account& account,
                             const std::function<bool(const server::Account&)>& check = {}) {
    if (m_State.error_occurred() || !request.handle) return std::nullopt;
    server::Call call{m_Tables, m_MedalLevels, m_Options, m_Store, m_Random, m_Log, kNow, m_Session};
    call.account = account;
    server::Bytes answer;
    const double start = bench::ThreadSeconds();
    try {
      (*request.handle)(call, request.body, answer);
    } catch (const server::Refusal&) {
    }
    const double took = bench::ThreadSeconds() - start;
    if (check && !check(call.account)) {
      m_State.SkipWithError("the request did not do what it asked");
      return std::nullopt;
    }
    return took;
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

// Times `timed` at each iteration and, when there is `against`, that too right after it: `timed` fails when it costs
// more than `most` times as much, at the median of the rounds.
void Compare(benchmark::State& state, const std::function<std::optional<double>()>& timed,
             const std::function<std::optional<double>()>& against, double most, const char* tooLong) {
  std::vector<double> seconds;
  std::vector<double> againstSeconds;
  for (auto _ : state) {
    const std::optional<double> took = timed();
    const std::optional<double> base = against ? against() : 0.0;
    if (!took || !base) {
      if (!state.error_occurred()) state.SkipWithError("a request could not be read");
      return;
    }
    state.SetIterationTime(*took);
    seconds.push_back(*took);
    againstSeconds.push_back(*base);
  }
  if (!against) return;
  const double times = bench::MedianRatio(seconds, againstSeconds);
  state.counters["times_short"] = times;
  if (times > most) state.SkipWithError(Format("{0} ({1} times)", tooLong, std::round(times * 100) / 100).c_str());
}

// The mailbox's newest letters, which come last in it, are named; each is gold, which always opens. The long list is
// weighed against the short one.
void OpenPostInAFullMailbox(benchmark::State& state) {
  server::Account full;
  const DateTime expiry(2027, 1, 1);
  for (int64_t uid = 1; uid <= kLetters; ++uid) full.rewards.mail.push_back({uid, 0, MatterType::Coin, 1, expiry});
  Handling handling(state);
  const auto opening = [&](int letters) -> std::function<std::optional<double>()> {
    RequestOpenPostT request;
    for (int64_t uid = kLetters - letters + 1; uid <= kLetters; ++uid) request.PostPK.push_back(uid);
    return [&handling, &full, opened = request.PostPK.size(), prepared = Handling::Prepare(request)] {
      return handling.Time(prepared, full, [&](const server::Account& account) {
        return account.rewards.mail.size() == full.rewards.mail.size() - opened;
      });
    };
  };
  const int letters = static_cast<int>(state.range());
  Compare(state, opening(letters), letters == kShortList ? nullptr : opening(kShortList), kMostTimesShortList,
          "a list ten times as long costs more than three times as much");
}
BENCHMARK(OpenPostInAFullMailbox)
    ->Arg(kShortList)
    ->Arg(kLongList)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// Weighed against the coupon.
void LongestNickname(benchmark::State& state) {
  const std::string text(kLongName, 'n');
  Handling handling(state);
  const auto timing = [&handling](const Handling::Prepared& prepared) -> std::function<std::optional<double>()> {
    return [&handling, &prepared] { return handling.Time(prepared, {}); };
  };
  const Handling::Prepared coupon = Handling::Prepare(RequestCouponUsingT{.Code = text});
  const Handling::Prepared nickname = Handling::Prepare(RequestChangeNicknameT{.Nickname = text});
  const bool isCoupon = state.range() == 0;
  Compare(state, timing(isCoupon ? coupon : nickname), isCoupon ? nullptr : timing(coupon), kMostTimesCoupon,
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
