// Draws rigs of the package side by side, their animations or battles as strips of frames, into one picture.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "Battles.h"
#include "base/Faults.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

using namespace engine;

// A value stays at its default when its flag is absent. The column count is also the number of
// frames for each animation or --stages battle, so such a strip fills exactly one row.
struct Options {
  std::string file;
  std::vector<std::string> rigs;
  std::vector<std::string> animations;
  std::string skin;
  int columns = 10;
  int cell = 200;
  float zoom = 1;
  bool centred = false;
  std::vector<int> stages;
  bool maps = false;
  float every = 1.5f;
};

struct Shot {
  std::string rig;
  std::string animation;  // empty for the rig's usual one
  float time = 0;
  std::string caption;
};

// Lists shots rig by rig, so DrawSheet can lay them out by index alone. A name without a rig adds
// nothing, while a missing animation throws before anything is drawn.
std::vector<Shot> ListShots(const Options& options) {
  std::vector<Shot> shots;
  for (const std::string& name : options.rigs) {
    const Rig* rig = Rig::Get(name);
    if (!rig) continue;
    if (options.animations.empty()) shots.push_back({name, "", 0, name});
    for (const std::string& wanted : options.animations) {
      const RigAnimation* animation = rig->FindAnimation(wanted);
      if (!animation) throw std::runtime_error(fmt::format("{} has no animation \"{}\"", name, wanted));
      for (int frame = 0; frame < options.columns; ++frame) {
        // Steps start at 0 and stop short of the end: a length of 2 in 10 columns gives 0, 0.2 and
        // so on up to 1.8.
        float time = animation->length * frame / options.columns;
        shots.push_back({name, wanted, time, fmt::format("{} {:.2f}", wanted, time)});
      }
    }
  }
  return shots;
}

// Fills a cell in the middle of the screen.
void Stage(const Shot& shot, const Options& options) {
  // As a float, so that the divisions below keep their fractions.
  const float cell = options.cell;
  World::Reset();
  Object::Create("Camera").Add<Camera>().Size = Screen::kHeight / 2;

  Sprite& ground = Object::Create("Ground").Add<Sprite>();
  ground.Texture(&Image::White());
  ground.Size = {cell, cell};
  ground.Tint = Color::Hex(0x57508a);

  Object& figure = Object::Create("Figure");
  Skeleton& skeleton = figure.Add<Skeleton>(shot.rig);
  skeleton.Skin(options.skin);
  if (!shot.animation.empty()) skeleton.Animation(shot.animation);
  // Comes after the choice of animation, so that the time applies to the wanted one.
  skeleton.Advance(shot.time);
  // Needs no null check, as ListShots passes on only rigs that it found.
  figure.LocalScale(Rig::Get(shot.rig)->unit * options.zoom);
  // For a cell of 200 this is 16.7 left of the middle and 76 below it, 24 above the cell's lower
  // edge, which leaves the caption its strip underneath.
  if (!options.centred) figure.LocalPosition({-cell / 12, 24 - cell / 2, 0});

  Label& caption = Object::Create("Caption").Add<Label>();
  caption.Owner().LocalPosition({0, 10 - cell / 2, 0});
  caption.Size = {cell, 18};
  caption.FontSize = 14;
  caption.Text(shot.caption);
}

Bitmap DrawSheet(const std::vector<Shot>& shots, const Options& options) {
  const int cell = options.cell;
  // Rows round up: 23 shots in 10 columns make (23 + 9) / 10 = 3 rows. The division must come
  // before the multiplication by the cell size.
  Bitmap sheet(options.columns * cell, (Count(shots) + options.columns - 1) / options.columns * cell, {0, 0, 0, 255});
  for (int i = 0; i < Count(shots); ++i) {
    Stage(shots[i], options);
    const Bitmap screen = TakeSnapshot().pixels;
    for (int y = 0; y < cell; ++y) {
      // Cuts the cell out of the middle of the screen, where Stage put it. With 10 columns of 200,
      // shot 13 lands at x 600, y 200.
      std::copy_n(&screen.At((screen.Width() - cell) / 2, (screen.Height() - cell) / 2 + y), cell,
                  &sheet.At(i % options.columns * cell, i / options.columns * cell + y));
    }
  }
  // Stage clears the world only before each shot, so the last one's objects are still there.
  World::Reset();
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Draws rigs side by side, or their animations as strips of frames.");
  app.add_option("file", options.file, "The PNG file to write")->required();
  app.add_option("rigs", options.rigs, "Names of rigs");
  app.add_option("--stages", options.stages, "Instead of rigs, one row of battle frames for each, as in 1,45")
      ->delimiter(',');
  app.add_flag("--maps", options.maps, "Instead of rigs, a battle frame on each map");
  app.add_option("--every", options.every, "Seconds between battle frames")->check(CLI::PositiveNumber);
  app.add_option("-a,--animations", options.animations, "One row of frames for each, as in idle,walk")->delimiter(',');
  app.add_option("--skin", options.skin);
  // At least 1, because the count is used as a divisor.
  app.add_option("--columns", options.columns)->check(CLI::Range(1, 40));
  app.add_option("--cell", options.cell, "The side of a cell in pixels")->check(CLI::Range(32, 720));
  app.add_option("--zoom", options.zoom, "Pixels to a picture unit");
  app.add_flag("--centred", options.centred, "Put the origin in the middle of the cell, not at its foot");
  // Returns from main at once on bad arguments or a request for help.
  CLI11_PARSE(app, argc, argv);

  Faults::Guard("vedan-gallery", [&] {
    std::vector<Battle> battles = options.maps ? EveryMap() : std::vector<Battle>{};
    // Stages given along with --maps follow the maps, and then get one frame each too.
    for (const int stage : options.stages) battles.push_back({stage, ""});
    // Battles take precedence, so rigs named beside them are not drawn.
    if (!battles.empty()) {
      const int frames = options.maps ? 1 : options.columns;
      DrawBattles(battles, frames, options.every, options.columns).SavePng(options.file.c_str());
    } else if (options.rigs.empty()) {
      throw std::runtime_error("name rigs, stages or --maps");
    } else {
      DrawSheet(ListShots(options), options).SavePng(options.file.c_str());
    }
  });
  return Faults::Take().empty() ? 0 : 1;
}
