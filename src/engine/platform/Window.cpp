/*
 * Turns SDL's events into Input events and draws the scene into the window. Each pump first brings
 * SDL's text input in line with the field that Input wants, then empties the event queue.
 * Positions are converted from window to screen coordinates on the way. Handle, HandleKey and
 * FollowTextEntry share m_Composing, which decides whether key presses are passed on.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <utility>

#include "base/Log.h"
#include "engine/platform/Input.h"

namespace engine {

using Kind = InputEvent::Kind;

namespace {

// Set before main runs, so that the first frame's time counts the whole start.
const auto kProgramStart = std::chrono::steady_clock::now();

}  // namespace

Window::Window(const std::string& title) : m_Display(title), m_Renderer(m_Display) {
  // Matches the empty m_TextField, from which FollowTextEntry works out what has changed.
  SDL_StopTextInput();
}

void Window::PumpEvents() {
  // Comes before the events, so that a paste among them is judged by the field wanted now.
  FollowTextEntry();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvent() {
  // With no event to fill in, SDL leaves the one that woke it in the queue, where PumpEvents finds
  // it.
  SDL_WaitEventTimeout(nullptr, 1000);
}

void Window::Draw() {
  m_Renderer.DrawScene();
  m_Display.Present();
  if (!std::exchange(m_Drawn, true)) {
    const auto elapsed = std::chrono::steady_clock::now() - kProgramStart;
    Logger::Detail("first frame after " +
                   std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + " ms");
  }
}

bool Window::Minimised() const {
  return (SDL_GetWindowFlags(m_Display.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::ToScreen(int x, int y) const {
  // The half aims at the middle of the window's pixel: the mouse at 10, 20 counts as 10.5, 20.5.
  return m_Display.ScreenToWindow().Inverse() * Vec2{x + 0.5f, y + 0.5f};
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      m_Closed = true;
      break;
    case SDL_MOUSEMOTION:
      m_Pointer = ToScreen(event.motion.x, event.motion.y);
      Input::Post({Kind::PointerMove, m_Pointer});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      m_Pointer = ToScreen(event.button.x, event.button.y);
      Input::Post({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, m_Pointer});
      break;
    case SDL_MOUSEWHEEL:
      // The wheel is posted at the last known pointer position, which is why the motion and button
      // cases store theirs.
      Input::Post({Kind::Wheel, m_Pointer, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      m_Composing = false;
      Input::Post({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      // An empty composition means that the input method has finished or given up, so keys count
      // again.
      m_Composing = event.edit.text[0] != '\0';
      Input::Post({.kind = Kind::Composition, .text = event.edit.text});
      break;
  }
}

void Window::HandleKey(const SDL_KeyboardEvent& key) {
  // Keys belong to the input method while it is composing.
  if (m_Composing) return;
  const SDL_Keycode code = key.keysym.sym;
  // Stands before the test for repeats, so that holding the key goes on erasing. The keys below
  // act once for each press.
  if (code == SDLK_BACKSPACE) Input::Post({Kind::Backspace});
  if (key.repeat) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::Post({Kind::Back});
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::Post({Kind::Enter});
  if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL) && m_TextField) {
    // SDL hands over this copy of the clipboard, which must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::Post({.kind = Kind::Text, .text = pasted.get()});
  }
}

void Window::FollowTextEntry() {
  const Rect* wanted = Input::TextEntryField();
  const std::optional<Rect> field = wanted ? std::optional(*wanted) : std::nullopt;
  // Stores the new field and compares the old one. This runs at every pump, so an unchanged field
  // must end here; one that only moved goes on and updates the input rectangle.
  if (std::exchange(m_TextField, field) == field) return;
  // A composition does not carry over to another field. Left set, the flag would make HandleKey
  // swallow the keys there.
  m_Composing = false;
  if (!field) return SDL_StopTextInput();
  const Rect area = m_Display.ScreenToWindow().Bounds(*field);
  const SDL_Rect place{ToInt(area.min.x), ToInt(area.min.y), ToInt(area.Width()), ToInt(area.Height())};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

}  // namespace engine
