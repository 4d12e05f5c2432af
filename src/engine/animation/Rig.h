// The shared, unchanging data of a cut-out figure: a tree of bones that carry pictures, and its named animations.
// Lengths are in picture units, y up. docs/rigs.md describes the source format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/animation/Curve.h"

namespace engine {

struct Image;

// A bone relative to its parent, at one moment.
struct BoneState {
  static constexpr int kNoPicture = -1;

  Vec2 position;
  float angle = 0;
  Vec2 scale{1, 1};
  Color color;
  int picture = kNoPicture;  // an index into Rig::pictures
};

struct Bone {
  std::string name;
  int parent = -1;  // always an earlier bone
  BoneState setup;
  int z = 0;
  bool additive = false;
  float delay = 0;  // it plays its keys this much later
  float phase = 0;  // it plays its keys this much earlier, wrapping around
};

// One bone's keys. Moves and turns add to the setup; scales and colours multiply it.
struct BoneTrack {
  int bone = 0;
  Curve<Vec2> move;
  Curve<float> rotate;
  Curve<Vec2> scale;
  Curve<float> alpha;
  Curve<Color> color;
  Curve<int> picture;

  float End() const;
};

struct RigEvent {
  float time = 0;
  std::string name;
};

struct RigAnimation {
  std::string name;
  float length = 0;  // above zero
  std::vector<BoneTrack> tracks;
  std::vector<RigEvent> events;  // in order of time

  bool HasEvent(std::string_view event) const;
};

// A picture of a posed rig.
struct PlacedPicture {
  int picture = 0;
  Affine placement;
  Color color;
  bool additive = false;
};

struct Rig {
  // A rig of the package, which lives as long as the program. A skin that the rig lacks gives its usual look.
  // A missing rig is reported and gives null.
  static const Rig* Get(std::string_view name, std::string_view skin = {});
  // Where the package keeps it.
  static std::string PathOf(std::string_view name, std::string_view skin);
  // Starts reading the rig, and the pictures of the first pose of that animation, on another thread: for the figures
  // that a first frame shows, while the window is still opening.
  static void Prefetch(std::string name, std::string animation);

  const RigAnimation* FindAnimation(std::string_view name) const;
  const Bone* FindBone(std::string_view name) const;

  // The state of every bone; without an animation, the setup.
  std::vector<BoneState> Sample(const RigAnimation* animation, float time) const;
  // The visible pictures, from back to front.
  std::vector<PlacedPicture> Place(const std::vector<BoneState>& states) const;

  float unit = 1;  // picture units to one unit of the scene object
  float fade = 0;  // seconds over which one animation gives way to the next
  std::vector<Bone> bones;
  std::vector<int> drawOrder;  // indices of bones
  std::vector<RigAnimation> animations;
  std::vector<std::string> pictures;
  std::vector<const Image*> images;  // beside `pictures`, for rigs of the package; null draws nothing
};

}  // namespace engine
