// A frame of a scrolling list must cost the same however long the list is.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/Layouts.h"
#include "engine/platform/Host.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

using namespace engine;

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
constexpr int kFramesThatCount = 1000;

// Scrolls to and fro over the last twenty rows. It stops short of filling pixels, which would hide any difference.
// A long list fails when it has more objects than the short one, or takes over kMostTimesShortList times as long.
void ScrollingList(benchmark::State& state) {
  static double shortListSeconds = 0;
  static int64_t shortListObjects = 0;
  constexpr int kSweepFrames = 60;
  constexpr float kUnitsPerFrame = 30;
  Object& root = Layouts::Build(LayoutNode::Parse(kList));
  root.EnterScene();
  ScrollView& view = *root.Find<ScrollView>("View");
  root.Find<Grid>("Grid")->Source(
      [&] { return static_cast<int>(state.range()); },
      [](Object& row, int index) { row.Find<Label>("Name")->Text(std::to_string(index % 10)); });
  auto step = [&, frame = 0]() mutable {
    view.ScrollTo(view.MaxOffset() - std::abs(frame++ % (2 * kSweepFrames) - kSweepFrames) * kUnitsPerFrame);
    Host::Step(1 / 60.f, [] { benchmark::DoNotOptimize(CollectDrawList()); });
  };
  for (int frame = 0; frame < 2 * kSweepFrames; ++frame) step();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) step();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  const int64_t objects = World::ObjectCount();
  state.counters["objects"] = static_cast<double>(objects);
  World::Reset();

  // The library first tries a few short runs to find how many frames to time; only a long run counts.
  if (state.iterations() < kFramesThatCount) return;
  if (state.range() == kShortList) {
    shortListSeconds = seconds;
    shortListObjects = objects;
  } else if (shortListSeconds > 0 && (objects > shortListObjects || seconds > kMostTimesShortList * shortListSeconds)) {
    state.SkipWithError("a frame of the long list costs more than one of the short list");
  }
}
BENCHMARK(ScrollingList)->Arg(kShortList)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
