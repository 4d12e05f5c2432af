// A frame of a scrolling list must cost the same however long the list is.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "base/Format.h"
#include "bench/Rounds.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Host.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

using namespace engine;
using bench::Median;
using bench::ThreadSeconds;

constexpr const char* kList = R"(
  <group><camera view="640"/>
    <scroll name="View" size="720 900"><grid name="Grid" cell="692 138" spacing="10">
      <sprite image="card" size="692 138">
        <sprite image="icon_gold" size="64" at="-290 0"/><label name="Name" size="400 40"/>
      </sprite>
    </grid></scroll>
  </group>)";

constexpr int kShortList = 20;
constexpr double kMostTimesShortList = 1.25;
// Each round times both lists, one after the other.
constexpr int kFramesPerRound = 4000;

// A list of that many rows in the world, scrolled to and fro over its last twenty. A frame stops short of filling
// pixels, which would hide any difference.
class ScrolledList {
 public:
  explicit ScrolledList(int rows) : m_Root(Layouts::Build(LayoutNode::Parse(kList))) {
    m_Root.EnterScene();
    m_View = m_Root.Find<ScrollView>("View");
    m_Root.Find<Grid>("Grid")->Source(
        [rows] { return rows; },
        [](Object& row, int index) { row.Find<Label>("Name")->Text(std::to_string(index % 10)); });
    for (int frame = 0; frame < 2 * kSweepFrames; ++frame) Step();
  }
  ~ScrolledList() { World::Reset(); }

  void Step() {
    m_View->ScrollTo(m_View->MaxOffset() - std::abs(m_Frame++ % (2 * kSweepFrames) - kSweepFrames) * kUnitsPerFrame);
    Host::Step(1 / 60.f, [] { benchmark::DoNotOptimize(CollectDrawList()); });
  }

 private:
  static constexpr int kSweepFrames = 60;
  static constexpr float kUnitsPerFrame = 30;
  Object& m_Root;
  Ref<ScrollView> m_View;
  int m_Frame = 0;
};

struct Timed {
  double secondsPerFrame = 0;
  int objects = 0;
};

// What a frame of a list of that many rows costs this thread, which a machine busy with other work does not make
// longer, and how many objects the list has.
Timed TimeFrames(int rows) {
  ScrolledList list(rows);
  const double start = ThreadSeconds();
  for (int frame = 0; frame < kFramesPerRound; ++frame) list.Step();
  return {(ThreadSeconds() - start) / kFramesPerRound, World::ObjectCount()};
}

// A long list fails when it has more objects than the short one, or takes over kMostTimesShortList times as long.
void ScrollingList(benchmark::State& state) {
  const int rows = static_cast<int>(state.range());
  std::vector<double> times;
  int objects = 0;
  int shortListObjects = 0;
  for (auto _ : state) {
    const Timed timed = TimeFrames(rows);
    state.SetIterationTime(timed.secondsPerFrame);
    objects = timed.objects;
    if (rows == kShortList) continue;
    const Timed shortList = TimeFrames(kShortList);
    shortListObjects = shortList.objects;
    times.push_back(timed.secondsPerFrame / shortList.secondsPerFrame);
  }
  state.counters["objects"] = objects;
  if (times.empty()) return;
  state.counters["times_short_list"] = Median(times);
  if (objects > shortListObjects || Median(times) > kMostTimesShortList) {
    state.SkipWithError(Format("a frame of the long list costs more than one of the short list: {0} times as much, "
                               "with {1} objects against {2}",
                               std::round(Median(times) * 100) / 100, objects, shortListObjects)
                            .c_str());
  }
}
BENCHMARK(ScrollingList)
    ->Arg(kShortList)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(bench::kRounds)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
