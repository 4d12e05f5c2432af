// Keeps the pictures and glyphs in use on the graphics processor. They are gathered on one page as they are first
// drawn; when it is full, it is emptied and fills again with what is still shown. Very large pictures get a texture
// each, which is released when they have not been drawn for a while, or when the page empties while they do not show.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "base/Geometry.h"
#include "engine/render/Sdl.h"

namespace engine {

class Bitmap;
class Display;
class Font;
struct Image;

// Valid until the atlas is next asked for something.
struct Region {
  SDL_Texture* texture = nullptr;  // null when there is nothing to draw
  Vec2 origin;                     // the texture coordinates of the bottom left corner
  Vec2 extent;                     // from there to the top right corner
  Rect glyphBox;                   // around the pen, in pixels

  Vec2 At(Vec2 uv) const { return {origin.x + extent.x * uv.x, origin.y + extent.y * uv.y}; }
};

class Atlas {
 public:
  static constexpr int kMostHalvings = 3;

  // `beforeEmptying` must draw whatever still refers to the page.
  Atlas(Display& display, std::function<void()> beforeEmptying);
  ~Atlas();

  const Region& Picture(const Image& image, int halvings);
  const Region& Glyph(const Font& font, char32_t character, int size, int outline);

  // Between frames.
  void ReleaseUnused();

 private:
  struct Page;
  struct Entry {
    Region region;
    sdl::Owned<SDL_Texture> ownTexture;
    int64_t lastFrame = 0;
  };

  // `size` is how much of the guarded bitmap the picture covers, without the guard.
  Entry Upload(const Bitmap& guarded, Vec2 size);
  SDL_Point Allocate(int width, int height);

  Display& m_Display;
  std::function<void()> m_BeforeEmptying;
  std::unique_ptr<Page> m_Page;
  std::unordered_map<uint64_t, Entry> m_Entries;
  int64_t m_Frame = 0;
};

}  // namespace engine
