/*
 * Builds a Rig from its XML in one pass over the bones and a second over the animations. The bones
 * come first, since tracks and poses look them up by name; keys written on the bones themselves
 * gather in m_Own and become an animation of their own. Value parsers throw std::invalid_argument,
 * which ForAttributes turns into a RigError that carries the node. A Reader serves for one Read,
 * which moves the finished rig out.
 */
#include "engine/animation/RigReader.h"

#include <fmt/core.h>

#include <numeric>

#include "base/Text.h"
#include "engine/animation/RigValues.h"

namespace engine {
namespace {

using namespace rigvalue;

// The animation that the keys written on the bones themselves make up.
constexpr std::string_view kOwnAnimation = "animation";
// For an animation without events or keys beyond time 0. The length must not be zero, as
// Rig::Sample takes a remainder by it for bones with a phase.
constexpr float kStillLength = 1;
constexpr int kMostCopies = 200;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// Calls `read` with each attribute's name and value, blaming the node for a bad value.
template <class Read>
void ForAttributes(pugi::xml_node node, Read read) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    try {
      read(std::string_view(attribute.name()), std::string_view(attribute.value()));
    } catch (const std::invalid_argument& error) {
      // A RigError thrown inside `read` is not an invalid_argument, so it passes through with its
      // own node.
      throw RigError(node, fmt::format("{}: {}", attribute.name(), error.what()));
    }
  }
}

[[noreturn]] void RejectAttribute() {
  throw std::invalid_argument("no such attribute");
}

template <class T, class Parse>
void AddKeys(Curve<T>& curve, const std::vector<TimedText>& keys, Parse parse) {
  for (const TimedText& key : keys) curve.Add({key.time, parse(key.value), key.approach});
}

// Gives the bone's single track in this animation, adding it at the first key. The reference holds
// only until another track is added, so callers use it at once.
BoneTrack& TrackOf(RigAnimation& animation, int bone) {
  auto found = std::ranges::find(animation.tracks, bone, &BoneTrack::bone);
  if (found != animation.tracks.end()) return *found;
  animation.tracks.emplace_back().bone = bone;
  return animation.tracks.back();
}

// How each copy of a repeated bone differs from the one before.
struct Copies {
  int count = 1;
  float turn = 0;
  Vec2 step;
  float stagger = 0;
  float shift = 0;

  // Tells whether the name belongs to copying at all. ReadBones ignores the answer and keeps the
  // values; ReadSetup uses only the answer.
  bool Read(std::string_view name, std::string_view value) {
    // 500 counts as 200 and -3 as 0, which makes no bones.
    if (name == "copies") count = std::clamp(ToInt(Number(value)), 0, kMostCopies);
    if (name == "turn") turn = Number(value);
    if (name == "step") step = Point(value);
    if (name == "stagger") stagger = Number(value);
    if (name == "shift") shift = Number(value);
    return IsOneOf(name, {"copies", "turn", "step", "stagger", "shift"});
  }
};

class Reader {
 public:
  Rig Read(pugi::xml_node root) {
    ForAttributes(root, [&](auto name, auto value) {
      if (name == "unit") m_Rig.unit = Number(value);
      if (name == "fade") m_Rig.fade = Number(value);
    });
    // Skeleton divides lengths by the unit.
    if (m_Rig.unit <= 0) throw RigError(root, "unit: must be above zero");
    for (pugi::xml_node node : root.children()) {
      if (node.name() != std::string_view("animation")) ReadBones(node, -1);
    }
    for (pugi::xml_node node : root.children("animation")) ReadAnimation(node);
    bool needsOwn = !m_Own.tracks.empty() || m_Rig.animations.empty();
    // Leaves every rig with at least one animation, which Skeleton::RigName relies on when it
    // takes the first. If the file has an <animation> of this name, StartAnimation has already
    // given it the bones' own keys.
    if (needsOwn && !m_Rig.FindAnimation(kOwnAnimation)) Finish(StartAnimation(kOwnAnimation), root);
    SortBones();
    return std::move(m_Rig);
  }

 private:
  void ReadBones(pugi::xml_node node, int parent) {
    if (node.name() != std::string_view("bone")) throw RigError(node, "a <bone> was expected");
    Copies copies;
    ForAttributes(node, [&](auto name, auto value) { copies.Read(name, value); });
    // Without "copies" the other copying attributes have no effect.
    if (!node.attribute("copies")) return ReadBone(node, parent);
    // Spreads the copies evenly around a circle: 6 copies turn by 60 degrees each. The max avoids
    // a division by zero for no copies.
    if (!node.attribute("turn") && !node.attribute("step")) copies.turn = 360.f / std::max(copies.count, 1);
    for (int i = 0; i < copies.count; ++i) {
      // Each copy hangs from an extra, nameless bone that holds its turn and step, so the
      // element's own "at" and "angle" apply within the turned frame. The spoke must be complete
      // before ReadBone, which copies its delay and phase to the child and may move the vector's
      // contents.
      Bone& spoke = AddBone(parent);
      spoke.setup.angle = copies.turn * i;
      spoke.setup.position = copies.step * i;
      // With a stagger of 0.1, the third copy starts 0.2 later than the first.
      spoke.delay += copies.stagger * i;
      spoke.phase += copies.shift * i;
      ReadBone(node, Count(m_Rig.bones) - 1);
    }
  }

  Bone& AddBone(int parent) {
    // Starting from a copy of the parent hands down z, additive, delay and phase; the name and
    // setup are the bone's own. Bones are added after their parents, which keeps parent indices
    // lower. The returned reference holds until the next bone is added.
    Bone bone = parent < 0 ? Bone{} : m_Rig.bones[parent];
    bone.name.clear();
    bone.parent = parent;
    bone.setup = {};
    return m_Rig.bones.emplace_back(std::move(bone));
  }

  void ReadBone(pugi::xml_node node, int parent) {
    int index = Count(m_Rig.bones);
    Bone& bone = AddBone(parent);
    ForAttributes(node, [&](auto name, auto value) {
      // A value with a colon is a list of keys for the rig's own animation; a plain one changes
      // the setup.
      if (!IsKeyList(value)) return ReadSetup(bone, name, value);
      ReadChannel(TrackOf(m_Own, index), name, Keys(value, Approach::Linear));
    });
    // Children come last, because adding them may invalidate `bone`.
    for (pugi::xml_node child : node.children()) ReadBones(child, index);
  }

  void ReadSetup(Bone& bone, std::string_view name, std::string_view value) {
    BoneState& setup = bone.setup;
    if (name == "name") {
      bone.name = value;
    } else if (name == "at") {
      setup.position = Point(value);
    } else if (name == "rotate" || name == "angle") {
      setup.angle = Number(value);
    } else if (name == "scale" || name == "size") {
      setup.scale = Scale(value);
    } else if (name == "alpha") {
      // Multiplied, so that "alpha" and an RRGGBBAA "color" combine whichever is written first.
      setup.color.a *= Number(value);
    } else if (name == "color") {
      setup.color = setup.color * Colour(value);
    } else if (name == "picture") {
      setup.picture = Picture(value);
    } else if (name == "z") {
      bone.z = ToInt(Number(value));
    } else if (name == "glow") {
      bone.additive = value != "false";
    } else if (name == "delay") {
      // Adds to what came from the parent or the spoke: 0.2 there and 0.1 here make 0.3. A z, in
      // contrast, replaces the inherited one.
      bone.delay += Number(value);
    } else if (name == "phase") {
      bone.phase += Number(value);
    } else if (!Copies().Read(name, value)) {
      RejectAttribute();
    }
  }

  int Picture(std::string_view name) {
    if (name.empty() || name == "none") return BoneState::kNoPicture;
    auto found = std::ranges::find(m_Rig.pictures, name);
    // Pictures are numbered in order of first use, and Load pairs the "images" list with them by
    // index. The iterator is taken anew because the insertion may invalidate the old one.
    if (found == m_Rig.pictures.end()) found = m_Rig.pictures.emplace(found, name);
    return static_cast<int>(found - m_Rig.pictures.begin());
  }

  void ReadChannel(BoneTrack& track, std::string_view channel, const std::vector<TimedText>& keys) {
    if (channel == "move") return AddKeys(track.move, keys, Point);
    if (channel == "rotate") return AddKeys(track.rotate, keys, Number);
    if (channel == "scale") return AddKeys(track.scale, keys, Scale);
    if (channel == "alpha") return AddKeys(track.alpha, keys, Number);
    if (channel == "color") return AddKeys(track.color, keys, Colour);
    if (channel != "picture")
      throw std::invalid_argument("only move, rotate, scale, alpha, color and picture take keys");
    int own = m_Rig.bones[track.bone].setup.picture;
    // If the first key comes later than 0, the bone's own picture is keyed at 0: "0.5: shut" on a
    // bone showing "open" gives open at 0 and shut at 0.5. The list must not be empty.
    if (keys.front().time > 0 && track.picture.IsEmpty()) track.picture.Add({0, own, Approach::Jump});
    AddKeys(track.picture, keys, [&](const std::string& name) { return name == "own" ? own : Picture(name); });
  }

  // Copies share their name.
  std::vector<int> BonesNamed(std::string_view name) const {
    std::vector<int> found;
    for (int i = 0; i < Count(m_Rig.bones); ++i) {
      if (m_Rig.bones[i].name == name) found.push_back(i);
    }
    if (found.empty()) throw std::invalid_argument(fmt::format("the rig has no bone \"{}\"", name));
    return found;
  }

  RigAnimation& StartAnimation(std::string_view name) {
    // The animation with the reserved name starts with the keys from the bones, and its element
    // may add more. The reference holds until the next animation is started.
    m_Rig.animations.push_back(name == kOwnAnimation ? m_Own : RigAnimation{});
    m_Rig.animations.back().name = name;
    return m_Rig.animations.back();
  }

  void ReadAnimation(pugi::xml_node node) {
    RigAnimation& animation = StartAnimation(node.attribute("name").value());
    Approach usual = Approach::Linear;
    ForAttributes(node, [&](auto name, auto value) {
      if (name == "length") {
        animation.length = Number(value);
        // Bones with a phase wrap around it.
        if (animation.length <= 0) throw std::invalid_argument("must be above zero");
      }
      if (name == "ease") usual = Ease(value);
      if (name == "events") {
        // A value without a colon gives one event at time 0.
        for (const TimedText& key : Keys(value, usual)) animation.events.push_back({key.time, key.value});
      }
      if (!IsOneOf(name, {"name", "length", "ease", "events"})) RejectAttribute();
    });
    // Read after all attributes, so that "ease" applies to the children wherever it stands in the
    // element.
    for (pugi::xml_node child : node.children()) {
      if (child.name() == std::string_view("pose")) {
        ReadPose(child, animation, usual);
      } else {
        ReadTrack(child, animation, usual);
      }
    }
    Finish(animation, node);
  }

  // The element is named after its bone.
  void ReadTrack(pugi::xml_node node, RigAnimation& animation, Approach usual) {
    ForAttributes(node, [&](auto channel, auto keys) {
      // Every bone of that name, and so every copy, gets the same keys.
      for (int bone : BonesNamed(node.name())) ReadChannel(TrackOf(animation, bone), channel, Keys(keys, usual));
    });
  }

  // Keys many bones at one time; the attributes are named after them.
  void ReadPose(pugi::xml_node node, RigAnimation& animation, Approach approach) {
    float time = 0;
    // A first pass finds the time and ease, since the bones' attributes may be written before
    // them.
    ForAttributes(node, [&](auto name, auto value) {
      if (name == "at") time = Number(value);
      if (name == "ease") approach = Ease(value);
    });
    ForAttributes(node, [&](auto name, auto value) {
      if (name == "event") animation.events.push_back({time, std::string(value)});
      if (IsOneOf(name, {"at", "ease", "event"})) return;
      for (int bone : BonesNamed(name)) PoseBone(TrackOf(animation, bone), {time, std::string(value), approach});
    });
  }

  // "angle", "x y", "x y angle", "x y angle scale", "x y angle scaleX scaleY", or a picture.
  void PoseBone(BoneTrack& track, const TimedText& key) {
    if (key.value.empty() || std::isalpha(static_cast<unsigned char>(key.value[0]))) {
      // ReadChannel also handles "own" and the key at time 0.
      return ReadChannel(track, "picture", {key});
    }
    std::vector<float> n = Numbers(key.value);
    if (n.empty() || n.size() > 5) throw std::invalid_argument("a pose takes one to five numbers");
    // Numbers left out are keyed as neutral values, not skipped: "15" also keys a move of 0 0 and
    // a scale of 1.
    track.move.Add({key.time, n.size() > 1 ? Vec2{n[0], n[1]} : Vec2{}, key.approach});
    track.rotate.Add({key.time, n.size() == 1 ? n[0] : n.size() > 2 ? n[2] : 0, key.approach});
    track.scale.Add({key.time, n.size() > 3 ? Vec2{n[3], n.back()} : Vec2{1, 1}, key.approach});
  }

  void Finish(RigAnimation& animation, pugi::xml_node node) {
    // Events come from both the attribute and the poses. Those at the same time keep the order in
    // which they were read.
    std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
    float lastEvent = animation.events.empty() ? 0 : animation.events.back().time;
    // Zero means that no length was given. Keys ending at 1.2 on a bone delayed by 0.3, with a
    // last event at 1, give a length of 1.5.
    if (animation.length == 0) {
      animation.length = lastEvent;
      for (const BoneTrack& track : animation.tracks) {
        animation.length = std::max(animation.length, track.End() + m_Rig.bones[track.bone].delay);
      }
      if (animation.length == 0) animation.length = kStillLength;
    }
    // Playback goes through all events before it looks at the length, so none may lie beyond it.
    if (animation.length < lastEvent) throw RigError(node, "the animation is too short for its events");
  }

  void SortBones() {
    m_Rig.drawOrder.resize(m_Rig.bones.size());
    std::iota(m_Rig.drawOrder.begin(), m_Rig.drawOrder.end(), 0);
    // Sorts indices, as the bones themselves must stay behind their parents. Equal z keeps the
    // file's order: z values 0, 1, 0 draw as bones 0, 2, 1.
    std::ranges::stable_sort(m_Rig.drawOrder, {}, [&](int bone) { return m_Rig.bones[bone].z; });
  }

  Rig m_Rig;
  RigAnimation m_Own;
};

}  // namespace

Rig ReadRig(pugi::xml_node root) {
  return Reader().Read(root);
}

}  // namespace engine
