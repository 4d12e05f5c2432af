/*
 * Loads each rig file once and turns a moment of an animation into a list of pictures to draw. Get
 * goes through Find, which keeps what Load read, in a map that is guarded by a lock because
 * Prefetch fills it from another thread. For drawing, Sample starts from the setup of the bones
 * and lays the animation's tracks over it, then Place carries those states down the bone tree and
 * picks out what is visible.
 */
#include "engine/animation/Rig.h"

#include <map>
#include <mutex>
#include <optional>
#include <pugixml.hpp>

#include "base/Text.h"
#include "engine/animation/RigReader.h"
#include "engine/assets/Package.h"
#include "engine/assets/ReadAhead.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? nullptr : &*found;
}

std::optional<Rig> Load(const std::string& path) {
  std::optional<std::string> text = Package::Find(path);
  pugi::xml_document document;
  if (!text || !document.load_string(text->c_str())) return std::nullopt;
  pugi::xml_node root = document.document_element();
  Rig rig = ReadRig(root);
  for (const std::string& name : Text::Split(root.attribute("images").value(), ',')) {
    rig.images.push_back(Image::Get(name));
  }
  // Gives each picture an image slot, null where the list was too short, so a picture index is
  // always in range for `images`.
  rig.images.resize(rig.pictures.size());
  return rig;
}

const Rig* Find(const std::string& path) {
  // Some are read ahead on another thread.
  static std::mutex lock;
  const std::lock_guard hold(lock);
  // Entries are never erased and map nodes do not move, so the returned pointers stay valid. A
  // file that could not be loaded is kept as nullopt and not tried again.
  static std::map<std::string, std::optional<Rig>> loaded;
  auto entry = loaded.find(path);
  if (entry == loaded.end()) entry = loaded.emplace(path, Load(path)).first;
  return entry->second ? &*entry->second : nullptr;
}

void Apply(const BoneTrack& track, float time, BoneState& state) {
  Vec2 scale = track.scale.At(time, {1, 1});
  state.position += track.move.At(time, {});
  state.angle += track.rotate.At(time, 0);
  state.scale = {state.scale.x * scale.x, state.scale.y * scale.y};
  state.color = state.color * track.color.At(time, {});
  state.color.a *= Clamp01(track.alpha.At(time, 1));
  // A picture replaces the setup's instead of combining with it.
  state.picture = track.picture.At(time, state.picture);
}

}  // namespace

float BoneTrack::End() const {
  return std::max({move.End(), rotate.End(), scale.End(), alpha.End(), color.End(), picture.End()});
}

bool RigAnimation::HasEvent(std::string_view event) const {
  return FindNamed(events, event) != nullptr;
}

const Rig* Rig::Get(std::string_view name, std::string_view skin) {
  const Rig* rig = Find(PathOf(name, skin));
  if (!rig) rig = Find(PathOf(name, {}));
  if (!rig) Package::ReportMissing("rig", name);
  return rig;
}

void Rig::Prefetch(std::string name, std::string animation) {
  ReadAhead::Start([name = std::move(name), animation = std::move(animation)] {
    if (ReadAhead::Stopping()) return;
    const Rig* rig = Get(name);
    if (!rig) return;
    std::vector<std::string> shown;
    for (const PlacedPicture& placed : rig->Place(rig->Sample(rig->FindAnimation(animation), 0))) {
      if (const Image* image = rig->images[placed.picture]) shown.push_back(image->Name);
    }
    Image::Prefetch(shown);
  });
}

std::string Rig::PathOf(std::string_view name, std::string_view skin) {
  return std::string("rigs/").append(name).append(skin.empty() ? "" : "@").append(skin).append(".xml");
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
  return FindNamed(animations, name);
}

const Bone* Rig::FindBone(std::string_view name) const {
  return FindNamed(bones, name);
}

std::vector<BoneState> Rig::Sample(const RigAnimation* animation, float time) const {
  std::vector<BoneState> states;
  states.reserve(bones.size());
  for (const Bone& bone : bones) states.push_back(bone.setup);
  if (!animation) return states;
  for (const BoneTrack& track : animation->tracks) {
    const Bone& bone = bones[track.bone];
    // A phase takes precedence over a delay. With length 2 and phase 0.5, time 1.8 becomes 0.3;
    // with a delay of 0.5 alone, time 0.2 becomes -0.3.
    float ownTime = bone.phase > 0 ? std::fmod(time + bone.phase, animation->length) : time - bone.delay;
    Apply(track, ownTime, states[track.bone]);
  }
  return states;
}

std::vector<PlacedPicture> Rig::Place(const std::vector<BoneState>& states) const {
  std::vector<PlacedPicture> all(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneState& state = states[i];
    // Parents have lower indices, so the parent's entry is already worked out here.
    PlacedPicture parent = bones[i].parent < 0 ? PlacedPicture{} : all[bones[i].parent];
    all[i] = {state.picture, parent.placement * Affine::Pose(state.position, state.angle, state.scale),
              parent.color * state.color, bones[i].additive};
  }
  std::vector<PlacedPicture> visible;
  visible.reserve(all.size());
  for (int bone : drawOrder) {
    // Filtered only now, because a bone without a picture still passes its placement and colour on
    // to its children.
    if (all[bone].picture != BoneState::kNoPicture && all[bone].color.a > 0) visible.push_back(all[bone]);
  }
  return visible;
}

}  // namespace engine
