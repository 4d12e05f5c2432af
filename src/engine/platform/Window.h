// The desktop window as a phone's screen: the mouse is a finger and Escape is the back key.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace engine {

class Window {
 public:
  explicit Window(const std::string& title);

  // Posts what the player did to Input.
  void PumpEvents();
  // Sleeps until there is something to pump, or for a second.
  void WaitForEvent();
  void Draw();

  bool Closed() const { return m_Closed; }
  bool Minimised() const;

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void FollowTextEntry();
  Vec2 ToScreen(int x, int y) const;

  Display m_Display;
  Renderer m_Renderer;
  std::optional<Rect> m_TextField;
  Vec2 m_Pointer;
  bool m_Composing = false;
  bool m_Closed = false;
  bool m_Drawn = false;
};

}  // namespace engine
