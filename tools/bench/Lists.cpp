// A frame of a scrolling list must cost the same however long the list is.
#include <benchmark/benchmark.h>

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

// Scrolls to and fro over the last twenty rows. It stops short of filling pixels, which would hide any difference.
void ScrollingList(benchmark::State& state) {
  constexpr int kSweepFrames = 60;
  constexpr float kUnitsPerFrame = 30;
  Object& root = Layouts::Build(LayoutNode::Parse(kList));
  root.EnterScene();
  ScrollView& view = *root.Find<ScrollView>("View");
  root.Find<Grid>("Grid")->Source(
      [&] { return static_cast<int>(state.range()); },
      [](Object& row, int index) { row.Find<Label>("Name")->Text(std::to_string(index % 10)); });
  int frame = 0;
  for (auto _ : state) {
    view.ScrollTo(view.MaxOffset() - std::abs(frame++ % (2 * kSweepFrames) - kSweepFrames) * kUnitsPerFrame);
    Host::Step(1 / 60.f, [] { benchmark::DoNotOptimize(CollectDrawList()); });
  }
  state.counters["objects"] = World::ObjectCount();
  World::Reset();
}
BENCHMARK(ScrollingList)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
