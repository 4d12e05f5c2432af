// The window and the graphics processor behind it. Without a display, the window exists only in memory.
#pragma once

#include <span>
#include <string>

#include "base/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"

namespace engine {

class Display {
 public:
  // A resizable window that fits the desktop. Throws when there is no display.
  explicit Display(const std::string& title);
  // An unseen target with that many pixels to a unit of the virtual screen.
  explicit Display(float scale);

  SDL_Window* Window() const { return m_Window.get(); }
  SDL_Renderer* Native() const { return m_Renderer.get(); }
  int LargestTexture() const;

  // Clears the window and confines drawing to the largest centred area of the virtual screen's shape.
  void BeginFrame();
  // From the virtual screen to pixels of that area, y down.
  Affine ScreenToPixels() const;
  // From the virtual screen to the window's own coordinates, in which the pointer is reported.
  Affine ScreenToWindow() const;

  sdl::Owned<SDL_Texture> CreateTexture(int width, int height) const;
  void Draw(SDL_Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // Since BeginFrame.
  int DrawCalls() const { return m_DrawCalls; }

  Bitmap ReadPixels() const;
  void Present() const { SDL_RenderPresent(Native()); }

 private:
  struct Video {
    explicit Video(const char* driver);
    Video(const Video&) = delete;
    ~Video();
  };

  void Open(const char* title, Vec2 size, Uint32 windowFlags, Uint32 rendererFlags);
  void ShowIcon();

  Video m_Video;
  sdl::Owned<SDL_Window> m_Window;
  sdl::Owned<SDL_Renderer> m_Renderer;
  SDL_Rect m_Area{};
  int m_DrawCalls = 0;
};

}  // namespace engine
