#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

// The scene as a whole, and the frame that drives it.
namespace engine::World {

// What the host does within a frame. Any may be empty.
struct FrameHooks {
  std::function<void()> input;
  std::function<void()> draw;
};

// Runs one frame: input, start steps, steps, tasks, tweens, skeletons, late steps, draw, end-of-frame tasks.
void Frame(float realSeconds, const FrameHooks& hooks = {});

std::span<Object* const> Roots();

// The first object of that name that is active in the tree, if any; "A/B" is the active child B of such an A.
Ref<Object> Find(std::string_view path);

// Destroys all but the persistent objects, to make room for the scene of that name.
void BeginScene(std::string name);
const std::string& SceneName();

// Tells the running components that the application went to the background, or came back.
void Pause(bool paused);

// Every object in memory, templates included.
int ObjectCount();

// Destroys every object, template, task and tween, and sets the clocks back. Not from within a frame.
void Reset();

}  // namespace engine::World
