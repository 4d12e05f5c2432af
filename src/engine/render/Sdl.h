// Ownership of SDL's resources and its errors, for the engine's own sources.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::sdl {

// The pointer's type picks the overload. A renderer frees its textures with it, so owned textures
// must go first.
struct Deleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Call it straight after the failure, before another SDL call replaces the error text. "open the
// window" gives "cannot open the window: ...".
[[noreturn]] inline void Fail(const std::string& doing) {
  throw std::runtime_error("cannot " + doing + ": " + SDL_GetError());
}

template <class T>
Owned<T> Own(T* resource, const char* doing) {
  if (!resource) Fail(doing);
  return Owned<T>(resource);
}

}  // namespace engine::sdl
