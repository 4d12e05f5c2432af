/*
 * Runs the frame in a fixed order and handles scenes as a whole, while the objects themselves are
 * tracked in Ownership. Doomed objects are destroyed at two points of the frame, before the draw
 * and after the end-of-frame tasks. Loops that destroy or notify work on snapshots of references,
 * since the calls they make may change the root lists.
 */
#include "engine/scene/World.h"

#include "base/Faults.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Ownership.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine::World {
namespace {

std::string sceneName;

std::vector<Ref<Object>> Snapshot(const std::vector<Object*>& objects) {
  return {objects.begin(), objects.end()};
}

void DestroyEach(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    if (object) object->DestroyNow();
  }
}

// Destroying may doom further objects, so the list is swapped out and the loop goes on until none
// are added.
void DestroyDoomed() {
  std::vector<Ref<Object>>& doomed = Ownership::Get().doomed;
  while (!doomed.empty()) DestroyEach(std::exchange(doomed, {}));
}

// Searches depth first and skips whatever lies below an inactive object. A name that matches
// without an active rest does not end the search: for "A/B", a later A that has an active B is
// still found.
Object* FindActive(std::span<Object* const> objects, std::string_view name, std::string_view rest) {
  for (Object* object : objects) {
    if (!object->ActiveInTree()) continue;
    if (object->Name == name) {
      Object* match = rest.empty() ? object : object->Child(rest).Get();
      if (match && match->ActiveInTree()) return match;
    }
    if (Object* match = FindActive(object->ChildView(), name, rest)) return match;
  }
  return nullptr;
}

}  // namespace

void Frame(float realSeconds, const FrameHooks& hooks) {
  Time::Advance(realSeconds);
  if (hooks.input) Faults::Guard("input", hooks.input);
  Scheduler::Start();
  Scheduler::Step();
  Tasks::Resume();
  Tween::StepAll();
  // Components brought in by steps, tasks or tweens start here; the scheduler would otherwise pass
  // them over in the next two phases.
  Scheduler::Start();
  Scheduler::Animate();
  Scheduler::LateStep();
  // Starts what the last two phases brought in, ahead of the draw.
  Scheduler::Start();
  DestroyDoomed();
  if (hooks.draw) Faults::Guard("draw", hooks.draw);
  Tasks::ResumeAtEndOfFrame();
  DestroyDoomed();
  Ownership::Get().remains.clear();
}

std::span<Object* const> Roots() {
  return Ownership::Get().sceneRoots;
}

Ref<Object> Find(std::string_view path) {
  const size_t slash = path.find('/');
  // Without a slash the whole path is the name; "A/B/C" looks for A and leaves "B/C" to Child.
  return FindActive(Roots(), path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1));
}

void BeginScene(std::string name) {
  std::vector<Ref<Object>> leaving = Snapshot(Ownership::Get().sceneRoots);
  // Only the flag of the root itself is looked at, not those of the objects below it.
  std::erase_if(leaving, [](const Ref<Object>& root) { return root->Persistent; });
  DestroyEach(leaving);
  sceneName = std::move(name);
}

const std::string& SceneName() {
  return sceneName;
}

void Pause(bool paused) {
  for (const Ref<Object>& root : Snapshot(Ownership::Get().sceneRoots)) {
    if (root) Scheduler::Pause(*root, paused);
  }
}

int ObjectCount() {
  return Ownership::Get().objectCount;
}

void Reset() {
  Ownership& ownership = Ownership::Get();
  while (!ownership.sceneRoots.empty()) DestroyEach(Snapshot(ownership.sceneRoots));
  DestroyEach(Snapshot(ownership.outsideRoots));
  Tween::EndAll();
  // With nothing left to run, a frame only empties the schedules and frees the remains.
  Frame(0);
  // Comes after the frame above, which counts as one itself, so that the next frame is the first
  // again.
  Time::Reset();
  sceneName.clear();
}

}  // namespace engine::World
