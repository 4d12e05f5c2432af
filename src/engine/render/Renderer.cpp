#include "engine/render/Renderer.h"

#include "base/Faults.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"

namespace engine {

void Renderer::DrawScene() {
  m_Display.BeginFrame();
  const Affine toPixels = m_Display.ScreenToPixels();
  for (const DrawItem& item : CollectDrawList()) {
    m_Canvas.Begin(toPixels * item.toScreen, toPixels.Bounds(item.clip), item.alpha);
    Faults::Guard("drawing", [&] { item.drawable->Draw(m_Canvas); });
  }
  m_Canvas.EndFrame();
}

Snapshot TakeSnapshot() {
  // Starting the graphics driver is slow, and it may already be gone when statics are destroyed, so these stay.
  static Display* const display = new Display(1.f);
  static Renderer* const renderer = new Renderer(*display);
  renderer->DrawScene();
  return {display->ReadPixels(), display->DrawCalls()};
}

}  // namespace engine
