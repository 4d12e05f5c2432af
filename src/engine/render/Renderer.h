// Draws the scene on a display.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"

namespace engine {

class Renderer {
 public:
  explicit Renderer(Display& display) : m_Display(display), m_Canvas(display) {}

  // Leaves the picture on the display, to be presented or read.
  void DrawScene();

 private:
  Display& m_Display;
  Canvas m_Canvas;
};

struct Snapshot {
  Bitmap pixels;
  int drawCalls = 0;
};

// Draws the scene as it is now, 720 x 1280 pixels large, without a window. Not for use while one is open.
Snapshot TakeSnapshot();

}  // namespace engine
