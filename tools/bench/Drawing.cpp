// What a drawn frame costs. Without a display the pixels are filled by the processor, which then takes most of the
// time.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "base/Random.h"
#include "bench/Rounds.h"
#include "engine/assets/Layouts.h"
#include "engine/assets/Package.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"

namespace {

using namespace engine;

constexpr float kFrame = 1 / 60.f;
constexpr int kSpriteCount = 600;
constexpr Vec2 kSpriteSize{64, 64};
constexpr const char* kPicture = "icon_gift";
// The failure text in MovingSprites spells this limit out, so the two change together; the same
// holds for the 40 draw calls below and ShowcaseFrame.
constexpr double kMostTimesBareSdl = 1.25;
constexpr int kMostShowcaseDrawCalls = 40;

// Moves its object round a circle of radius 40 at one radian a second, so that each step gives
// every sprite a new position. At kFrame a full turn takes about 377 steps.
class Orbit : public Component {
 public:
  Orbit(Vec2 centre, float phase) : m_Centre(centre), m_Phase(phase) {}

 private:
  void OnStep() override {
    m_Phase += Time::Delta();
    Owner().LocalPosition(Vec3::From(m_Centre + Vec2{std::cos(m_Phase), std::sin(m_Phase)} * 40));
  }

  Vec2 m_Centre;
  float m_Phase;
};

Object& BuildSwarm() {
  Object::Create("Camera").Add<Camera>().Size = Screen::kHeight / 2;
  Object& swarm = Object::Create("Swarm");
  Random random;
  for (int i = 0; i < kSpriteCount; ++i) {
    Object& object = Object::Create("Sprite", swarm);
    // With the orbit's 40 and half a sprite's 32, the swarm reaches at most 352 to either side of
    // the middle and 632 up or down.
    object.Add<Orbit>(Vec2{random.Range(-280, 280), random.Range(-560, 560)}, random.Range(0, 2 * kPi));
    Sprite& sprite = object.Add<Sprite>();
    sprite.SpriteName(kPicture);
    sprite.Size = kSpriteSize;
  }
  return swarm;
}

// The two lists that SDL_RenderGeometry takes, with four vertices and six indices to a sprite:
// 2400 and 3600 for the swarm.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Reads local positions, so the swarm itself must stay at the origin, unturned and unscaled. The
// sprite's size is taken as pixels and does not go through `toPixels`.
Mesh MeshOf(const Object& swarm, const Affine& toPixels) {
  Mesh mesh;
  for (const Object* object : swarm.ChildView()) {
    // Must run before this sprite's vertices are added, as the count is the index of its first
    // one: the third sprite finds 8 and gets 8, 9, 10, 8, 10, 11.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(Count(mesh.vertices) + corner);
    const Vec2 topLeft = toPixels * object->LocalPosition().XY() - kSpriteSize / 2;
    // Each pair serves both as texture coordinate and as offset from the top left corner in sprite
    // sizes: {1, 0} lands 64 pixels to the right, at the top.
    for (const SDL_FPoint uv : {SDL_FPoint{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
      mesh.vertices.push_back(
          {{topLeft.x + uv.x * kSpriteSize.x, topLeft.y + uv.y * kSpriteSize.y}, {255, 255, 255, 255}, uv});
    }
  }
  return mesh;
}

// Reading a pixel makes the driver finish all that it was given.
void FinishDrawing(const Display& display) {
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(display.Native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Elapsed time and not processor time, so waiting for the driver counts too.
double SecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A whole frame of the engine against handing SDL the finished vertices, turn by turn so that both meet the same load.
// It fails when the engine takes more than kMostTimesBareSdl times as long at the median of the rounds.
void MovingSprites(benchmark::State& state) {
  Display display(1.f);
  Renderer renderer(display);
  const Object& swarm = BuildSwarm();
  const auto file = Package::Root() / "pictures" / (std::string(kPicture) + ".png");
  // The picture is loaded as a texture of its own, which is why coordinates from 0 to 1 span it in
  // MeshOf.
  const auto texture = sdl::Own(IMG_LoadTexture(display.Native(), file.c_str()), "load the picture");
  // SDL takes the nearest pixel unless told otherwise, which is less work than blending
  // neighbours.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

  // FinishDrawing belongs to the timed work in both frames; without it, drawing that the driver
  // had put off would be missing from one figure and could fall into the other.
  const auto engineFrame = [&] {
    Host::Step(kFrame, [&] { renderer.DrawScene(); });
    FinishDrawing(display);
  };
  const auto bareFrame = [&](const Mesh& mesh) {
    SDL_RenderClear(display.Native());
    SDL_RenderGeometry(display.Native(), texture.get(), mesh.vertices.data(), Count(mesh.vertices), mesh.indices.data(),
                       Count(mesh.indices));
    FinishDrawing(display);
  };
  // One untimed frame of each keeps first-use costs out of the figures. The engine's goes first
  // because Orbit places the sprites in its step, and MeshOf reads those places.
  engineFrame();
  bareFrame(MeshOf(swarm, display.ScreenToPixels()));

  std::vector<double> engineSeconds;
  std::vector<double> bareSeconds;
  for (auto _ : state) {
    engineSeconds.push_back(SecondsOf(engineFrame));
    // The benchmark reports the engine's time alone; the bare frame of the same iteration goes
    // into the ratio.
    state.SetIterationTime(engineSeconds.back());
    // Built outside the timed call, from the positions just stepped, so SDL draws the same picture
    // and is charged for the drawing alone.
    const Mesh mesh = MeshOf(swarm, display.ScreenToPixels());
    bareSeconds.push_back(SecondsOf([&] { bareFrame(mesh); }));
  }
  const double times = bench::MedianRatio(engineSeconds, bareSeconds);
  state.counters["times_bare_sdl"] = times;
  state.counters["draw_calls"] = display.DrawCalls();
  World::Reset();
  if (times > kMostTimesBareSdl) state.SkipWithError("the engine took over 1.25 times as long as SDL");
}
BENCHMARK(MovingSprites)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Times only the engine's share of a frame: stepping, sorting and handing over the vertices.
void ShowcaseFrame(benchmark::State& state) {
  Layouts::LoadScene("Showcase");
  Display display(1.f);
  Renderer renderer(display);
  // Drawn once untimed, so that what the first frame has to prepare is not counted.
  renderer.DrawScene();
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] { Host::Step(kFrame, [&] { renderer.DrawScene(); }); }));
    // Outside the timed call, yet needed in each round: pixels still waiting to be filled would
    // otherwise hold up the next frame and be charged to it.
    FinishDrawing(display);
  }
  state.counters["draw_calls"] = display.DrawCalls();
  World::Reset();
  if (display.DrawCalls() > kMostShowcaseDrawCalls) state.SkipWithError("the showcase took over 40 draw calls");
}
BENCHMARK(ShowcaseFrame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
