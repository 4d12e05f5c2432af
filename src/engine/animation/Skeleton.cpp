/*
 * Moves a playhead through a rig's animation and draws the resulting pose. Advance goes from mark
 * to mark, a mark being the next event or the end, and runs handlers at each; since these may
 * change or destroy the skeleton, Notify reports whether playing may go on. Pose does the sampling
 * when Draw or Bounds asks, and keeps its result until m_PoseIsCurrent is cleared. After a change
 * of animation, the frozen m_Former is blended in until m_FadeLeft runs out.
 */
#include "engine/animation/Skeleton.h"

#include "base/Faults.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Package.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// A share of 1 gives the former state, 0 the new one. The picture is not mixed: the new one shows
// at once.
void MixIn(BoneState& state, const BoneState& former, float share) {
  state.position = Lerp(state.position, former.position, share);
  // Turns the shorter way round: from 350 towards 10 the difference is 20, not -340, so half way
  // is 360.
  state.angle += std::remainder(former.angle - state.angle, 360.f) * share;
  state.scale = Lerp(state.scale, former.scale, share);
  state.color = Lerp(state.color, former.color, share);
}

}  // namespace

// Defined here because m_Pose needs the complete PlacedPicture, which the header only declares.
Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

Skeleton::Skeleton(std::string_view rig) {
  RigName(rig);
}

Skeleton::Skeleton(const Skeleton& other)
    : Drawable(other),
      Loop(other.Loop),
      Speed(other.Speed),
      RealTime(other.RealTime),
      FlipX(other.FlipX),
      Offset(other.Offset),
      Tint(other.Tint),
      OneShot(other.OneShot),
      m_RigName(other.m_RigName),
      m_Skin(other.m_Skin),
      m_AnimationName(other.m_AnimationName),
      m_Rig(other.m_Rig) {
  // The copy plays from the beginning, without the other's playhead or fade.
  Rewind();
}

void Skeleton::RigName(std::string_view name) {
  if (name == m_RigName) return;
  m_RigName = name;
  m_Rig = name.empty() ? nullptr : Rig::Get(name, m_Skin);
  if (m_Rig && !HasAnimation(m_AnimationName)) {
    m_AnimationName = HasAnimation("idle") ? "idle" : m_Rig->animations.front().name;
  }
  Rewind();
}

void Skeleton::Skin(std::string_view skin) {
  m_Skin = skin;
  if (!m_Rig) return;
  // All skins of a rig have the same bones and animations, so the playhead carries over.
  m_Rig = Rig::Get(m_RigName, m_Skin);
  // The old pointer belongs to the other skin's rig. The time and next event are kept.
  m_Play.animation = m_Rig->FindAnimation(m_AnimationName);
  // m_Former also points into the old rig, so its fade ends here.
  m_FadeLeft = 0;
  m_PoseIsCurrent = false;
}

void Skeleton::Animation(std::string_view name) {
  if (name == m_AnimationName) return;
  // Without a rig the name is kept unchecked, and RigName looks for it once a rig is set.
  if (m_Rig && !HasAnimation(name)) return Package::ReportMissing("animation", (m_RigName + ": ").append(name));
  // An animation that was set and replaced within one frame was never seen.
  bool wasSeen = m_Play.time > 0;
  if (wasSeen) m_Former = m_Play;
  // If the current animation was never seen, the fade under way continues: going from A to B to C
  // within one frame fades from A to C.
  float fade = wasSeen ? m_Rig->fade : m_FadeLeft;
  m_AnimationName = name;
  Rewind();
  // Set after Rewind, which clears it.
  m_FadeLeft = fade;
}

bool Skeleton::HasAnimation(std::string_view name) const {
  return m_Rig && m_Rig->FindAnimation(name);
}

void Skeleton::Rewind() {
  m_Play = {m_Rig ? m_Rig->FindAnimation(m_AnimationName) : nullptr};
  // Tells a running Notify that the playhead it was called for is gone.
  ++m_Rewinds;
  m_FadeLeft = 0;
  m_PoseIsCurrent = false;
}

void Skeleton::Restart() {
  Rewind();
  ClearHandlers();
  FlipX = false;
  Offset = {};
  Tint = {};
}

void Skeleton::Restart(std::string_view animation, bool loop) {
  Animation(animation);
  Loop = loop;
  // Also cancels the fade that Animation may have begun.
  Restart();
}

void Skeleton::OnEvent(Handler handler) {
  m_EventHandlers.push_back(std::move(handler));
}

void Skeleton::OnComplete(Handler handler) {
  m_CompleteHandlers.push_back(std::move(handler));
}

void Skeleton::ClearHandlers() {
  m_EventHandlers.clear();
  m_CompleteHandlers.clear();
  ++m_HandlerDrops;
}

void Skeleton::OnEnable() {
  if (OneShot) Rewind();
}

void Skeleton::OnAnimate() {
  Advance(RealTime ? Time::RealDelta() : Time::Delta());
}

void Skeleton::Advance(float seconds) {
  // Lets a finished animation go on if Loop was set later, or if a handler cut the last pass
  // short.
  if (m_Play.finished && Loop && !OneShot) Rewind();
  double left = static_cast<double>(seconds) * Speed;
  // An infinite step would never use up its time in the loop below.
  if (!m_Play.animation || m_Play.finished || left <= 0 || !std::isfinite(left)) return;
  m_FadeLeft -= static_cast<float>(left);

  // With length 1, an event at 0.3, the playhead at 0.2 and 1 second left, this fires the event
  // with 0.9 left, completes with 0.2 left, and when looping stops at 0.2 of the next pass. After
  // PassMark gives false no member is touched, as the object may be gone.
  do {
    m_PoseIsCurrent = false;
    const std::vector<RigEvent>& events = m_Play.animation->events;
    float mark = m_Play.nextEvent < events.size() ? events[m_Play.nextEvent].time : m_Play.animation->length;
    if (m_Play.time + left < mark) {
      m_Play.time = static_cast<float>(m_Play.time + left);
      return;
    }
    left -= mark - m_Play.time;
    m_Play.time = mark;
  } while (PassMark());
}

bool Skeleton::PassMark() {
  const RigAnimation& animation = *m_Play.animation;
  if (m_Play.nextEvent < animation.events.size()) {
    // Steps past the event before its handlers run, so it does not fire again if they stop the
    // playing.
    return Notify(m_EventHandlers, animation.events[m_Play.nextEvent++].name);
  }
  // The handlers see the last moment, so that the next animation fades in from there.
  m_Play.finished = true;
  if (!Notify(m_CompleteHandlers, animation.name)) return false;
  if (OneShot) {
    Owner().Active(false);
    return false;
  }
  // Not Rewind, which would cancel a fade and look to Notify like a restart.
  if (Loop) m_Play = {m_Play.animation};
  return Loop;
}

bool Skeleton::Notify(const std::vector<Handler>& handlers, const std::string& name) {
  const Ref<Skeleton> self = this;
  const unsigned rewinds = m_Rewinds;
  const unsigned drops = m_HandlerDrops;
  const bool wasRunning = IsRunning();
  // The count is fixed beforehand, so handlers added meanwhile wait for the next time; dropping
  // the handlers ends the loop.
  for (size_t i = 0, count = handlers.size(); i < count && drops == m_HandlerDrops; ++i) {
    // The copy keeps a handler alive while it drops itself.
    Faults::Guard("skeleton handler", [handler = handlers[i], &name] { handler(name); });
    if (!self) return false;
  }
  // Dropping handlers alone does not stop the playing; a rewind or a change in whether it runs
  // does.
  return rewinds == m_Rewinds && wasRunning == IsRunning();
}

std::vector<Skeleton::BoneSetup> Skeleton::Bones() const {
  std::vector<BoneSetup> setups;
  if (!m_Rig) return setups;
  for (const Bone& bone : m_Rig->bones) setups.push_back({bone.name, bone.setup.position / m_Rig->unit});
  return setups;
}

const std::vector<PlacedPicture>& Skeleton::Pose() const {
  if (m_PoseIsCurrent) return m_Pose;
  std::vector<BoneState> states = m_Rig->Sample(m_Play.animation, m_Play.time);
  if (m_FadeLeft > 0) {
    std::vector<BoneState> former = m_Rig->Sample(m_Former.animation, m_Former.time);
    // With a fade of 0.4 seconds and 0.1 left, the former pose counts for a quarter. A fade left
    // above 0 implies that the rig's fade is above 0.
    for (size_t i = 0; i < states.size(); ++i) MixIn(states[i], former[i], m_FadeLeft / m_Rig->fade);
  }
  m_Pose = m_Rig->Place(states);
  // Bounds and Draw dereference the images of the remaining pictures without a check.
  std::erase_if(m_Pose, [&](const PlacedPicture& placed) { return !m_Rig->images[placed.picture]; });
  m_PoseIsCurrent = true;
  return m_Pose;
}

Affine Skeleton::RigToObject() const {
  // With a unit of 100, a length of 50 in the rig is 0.5 on the object. Flipping mirrors around
  // the rig's origin, before the offset.
  return Affine::Pose(Offset, 0, Vec2{FlipX ? -1.f : 1.f, 1} / m_Rig->unit);
}

Rect Skeleton::Bounds() const {
  // Pose() also brings m_Pose up to date for the lines below.
  if (!m_Rig || Tint.a <= 0 || Pose().empty()) return {};
  auto boundsOf = [&](const PlacedPicture& placed) {
    return placed.placement.Bounds(m_Rig->images[placed.picture]->Bounds());
  };
  Rect bounds = boundsOf(m_Pose.front());
  for (const PlacedPicture& placed : m_Pose) bounds = bounds.Union(boundsOf(placed));
  return RigToObject().Bounds(bounds);
}

void Skeleton::Draw(Canvas& canvas) const {
  if (!m_Rig || Tint.a <= 0) return;
  const Affine toObject = RigToObject();
  for (const PlacedPicture& placed : Pose()) {
    canvas.SetBlend(placed.additive ? Blend::Additive : Blend::Normal);
    canvas.DrawPlaced(*m_Rig->images[placed.picture], toObject * placed.placement, placed.color * Tint);
  }
}

}  // namespace engine
