/*
 * Keeps one list of timed changes and delayed calls and advances it at each StepAll. The creators
 * end in Change, which appends a shared State and returns a handle that holds it weakly, so the
 * chained setters do nothing once the state is gone. A step turns elapsed time into a share of the
 * lap, eases it and hands it to the apply function; a finished lap starts another or runs the
 * completion. Ending only marks a state, and StepAll erases it after its loop, so indices stay
 * valid while callbacks start or cancel tweens.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <vector>

#include "base/Faults.h"
#include "engine/scene/Time.h"

namespace engine {

struct Tween::State {
  bool IsRunning() const { return !ended && (!owned || owner); }
  void Step();
  void TakeOverProperties();
  void FinishLap();
  void End(Completion how);

  Ref<Object> owner;
  // Tells a tween that never had an owner from one whose owner has been destroyed, as `owner` is
  // null in both.
  bool owned = false;
  unsigned properties = 0;
  float seconds = 0;
  Apply apply;  // empty for a delayed call
  Action completion;
  Ease ease = Ease::Linear;
  bool realTime = false;
  bool pingPong = false;
  bool lasting = false;
  int lapsLeft = 1;

  float elapsed = 0;  // negative while it waits
  bool started = false;
  bool backwards = false;
  bool superseded = false;
  bool ended = false;
};

namespace {

// In order of creation, so that the newer writes last.
std::vector<std::shared_ptr<Tween::State>> tweens;

// Tweens that the completions start are left running.
template <class Test>
void CancelThose(Tween::Completion completion, Test test) {
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    if (test(*tweens[i])) tweens[i]->End(completion);
  }
}

// Runs from p[1] at t = 0 to p[2] at t = 1; p[0] and p[3] only set the slopes there.
Vec3 CatmullRom(const Vec3* p, float t) {
  const Vec3 linear = p[2] - p[0];
  const Vec3 square = p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3];
  const Vec3 cube = (p[1] - p[2]) * 3 + p[3] - p[0];
  return p[1] + (linear + (square + cube * t) * t) * (t / 2);
}

}  // namespace

void Tween::State::Step() {
  elapsed += realTime ? Time::RealDelta() : Time::Delta();
  if (elapsed < 0) return;
  const bool first = !std::exchange(started, true);
  if (first) TakeOverProperties();

  // A length of zero gives 1 without dividing, so such a tween finishes a lap in its first step
  // after any wait.
  const float share = elapsed < seconds ? elapsed / seconds : 1;
  if (apply && !superseded) apply(Eased(ease, backwards ? 1 - share : share), first);
  // Apply may have cancelled this tween or destroyed its owner, and then no lap or completion may
  // follow.
  if (elapsed >= seconds && IsRunning()) FinishLap();
}

// Silences started tweens of the same owner whose properties all lie within this one's. A new Move
// (kX | kY = 3) covers an older MoveX, as 1 & ~3 is 0. A new MoveX leaves an older Move alone, as
// 3 & ~1 is 2; both then write, and the newer wins x by coming later.
void Tween::State::TakeOverProperties() {
  if (properties == 0) return;
  for (const auto& older : tweens) {
    if (older.get() == this) break;
    const bool covered = older->properties != 0 && (older->properties & ~properties) == 0;
    if (covered && older->started && older->owner == owner) older->superseded = true;
  }
}

void Tween::State::FinishLap() {
  if (lapsLeft > 0 && --lapsLeft == 0) return End(Completion::Run);
  // An endless tween has no last lap to complete at, so once superseded it would stay in the list
  // without effect.
  if (superseded && lapsLeft < 0) return End(Completion::Skip);
  // Time past the end counts towards the next lap, but at most one lap of it: with 0.5 seconds and
  // 1.6 elapsed, 0.5 is kept instead of 1.1.
  elapsed = std::min(elapsed - seconds, seconds);
  backwards = pingPong && !backwards;
  // A repeated delayed call is made here after each lap but the last, which End makes.
  if (!apply) completion();
}

// Marks the tween ended before the completion runs, so a completion that cancels its own tween
// does not run again. A tween already ended, or whose owner is gone, ends silently.
void Tween::State::End(Completion how) {
  const bool wasRunning = IsRunning();
  ended = true;
  if (wasRunning && how == Completion::Run) Faults::Guard("tween", completion);
}

Tween Tween::Change(Ref<Object> owner, unsigned properties, float seconds, Apply apply) {
  tweens.push_back(
      std::make_shared<State>(State{owner, static_cast<bool>(owner), properties, seconds, std::move(apply)}));
  return Tween(tweens.back());
}

Tween Tween::ChangePose(Ref<Object> object, unsigned properties, Vec3 (Object::*get)() const, void (Object::*set)(Vec3),
                        Vec3 to, float Vec3::*onlyAxis, float seconds) {
  return Change(*object, properties, seconds, [=, from = to](float t, bool first) mutable {
    // Read anew each step, so that MoveX keeps the y that a MoveY on the same object writes.
    Vec3 value = (*object.*get)();
    if (first) from = value;
    const Vec3 reached = t == 1 ? to : Lerp(from, to, t);
    if (onlyAxis) {
      value.*onlyAxis = reached.*onlyAxis;
    } else {
      value = reached;
    }
    (*object.*set)(value);
  });
}

Tween Tween::Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Change(owner, 0, seconds, [=](float t, bool) {
    if (apply) apply(t == 1 ? to : Lerp(from, to, t));
  });
}

Tween Tween::Vector(Ref<Object> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
  return Change(owner, 0, seconds, [=](float t, bool) { apply(t == 1 ? to : Lerp(from, to, t)); });
}

Tween Tween::Delay(Ref<Object> owner, float seconds, Action call) {
  return Change(owner, 0, seconds, nullptr).Then(std::move(call));
}

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
  return ChangePose(object, kX | kY, &Object::Position, &Object::Position, to, nullptr, seconds);
}

Tween Tween::MoveX(Ref<Object> object, float to, float seconds) {
  return ChangePose(object, kX, &Object::Position, &Object::Position, Vec3::All(to), &Vec3::x, seconds);
}

Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
  return ChangePose(object, kY, &Object::Position, &Object::Position, Vec3::All(to), &Vec3::y, seconds);
}

Tween Tween::MoveLocal(Ref<Object> object, Vec3 to, float seconds) {
  return ChangePose(object, kX | kY, &Object::LocalPosition, &Object::LocalPosition, to, nullptr, seconds);
}

Tween Tween::MoveLocalX(Ref<Object> object, float to, float seconds) {
  return ChangePose(object, kX, &Object::LocalPosition, &Object::LocalPosition, Vec3::All(to), &Vec3::x, seconds);
}

Tween Tween::MoveLocalY(Ref<Object> object, float to, float seconds) {
  return ChangePose(object, kY, &Object::LocalPosition, &Object::LocalPosition, Vec3::All(to), &Vec3::y, seconds);
}

Tween Tween::MoveSpline(Ref<Object> object, const std::array<Vec3, 5>& points, float seconds) {
  // Each half of the curve gets time by its length, which keeps the speed nearly even.
  const float firstLength = Distance(points[1], points[2]);
  const float length = firstLength + Distance(points[2], points[3]);
  // With halves 3 and 1 long the middle is at 0.75. The clamp keeps `middle` and 1 - `middle`
  // above zero, as both are divisors below.
  const float middle = length > 0 ? std::clamp(firstLength / length, 0.01f, 0.99f) : 0.5f;
  return Change(*object, kX | kY, seconds, [=](float t, bool) {
    object->Position(t < middle ? CatmullRom(&points[0], t / middle)
                                : CatmullRom(&points[1], (t - middle) / (1 - middle)));
  });
}

Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
  return ChangePose(object, kScale, &Object::LocalScale, &Object::LocalScale, to, nullptr, seconds);
}

Tween Tween::RotateZ(Ref<Object> object, float degrees, float seconds) {
  return ChangePose(object, kRotation, &Object::LocalRotation, &Object::LocalRotation, Vec3::All(degrees), &Vec3::z,
                    seconds);
}

Tween Tween::Using(Ease ease) const {
  if (const auto state = m_State.lock()) state->ease = ease;
  return *this;
}

Tween Tween::RealTime(bool real) const {
  if (const auto state = m_State.lock()) state->realTime = real;
  return *this;
}

Tween Tween::After(float seconds) const {
  if (const auto state = m_State.lock()) state->elapsed = -seconds;
  return *this;
}

Tween Tween::Repeat(int times) const {
  if (const auto state = m_State.lock()) state->lapsLeft = times < 0 ? kForever : std::max(times, 1);
  return *this;
}

Tween Tween::PingPong(int trips) const {
  if (const auto state = m_State.lock()) state->pingPong = true;
  // Each trip is two laps; kForever becomes -2, which Repeat turns back into kForever.
  return Repeat(trips * 2);
}

Tween Tween::Then(Action completion) const {
  if (const auto state = m_State.lock()) state->completion = std::move(completion);
  return *this;
}

Tween Tween::Lasting() const {
  if (const auto state = m_State.lock()) state->lasting = true;
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = m_State.lock();
  return state && state->IsRunning();
}

void Tween::Cancel(Completion completion) const {
  if (const auto state = m_State.lock()) state->End(completion);
}

bool Tween::IsRunningOn(Ref<Object> owner) {
  return owner &&
         std::ranges::any_of(tweens, [&](const auto& tween) { return !tween->ended && tween->owner == owner; });
}

void Tween::CancelOn(Ref<Object> owner, Completion completion) {
  // Without the check a null owner would match the tweens that have none.
  if (owner) CancelThose(completion, [&](const State& tween) { return tween.owner == owner; });
}

void Tween::CancelAll(Completion completion) {
  CancelThose(completion, [](const State& tween) { return !tween.lasting; });
}

void Tween::EndAll() {
  CancelThose(Completion::Skip, [](const State&) { return true; });
}

int Tween::Count() {
  return static_cast<int>(std::ranges::count_if(tweens, &State::IsRunning));
}

void Tween::StepAll() {
  // Tweens started by callbacks in this loop lie beyond the count and take their first step at the
  // next call.
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    State& tween = *tweens[i];
    if (tween.IsRunning()) Faults::Guard("tween", [&] { tween.Step(); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
