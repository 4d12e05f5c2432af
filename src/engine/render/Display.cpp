/*
 * Opens an SDL window and renderer, visible or offscreen, and fits the virtual screen into it.
 * Both constructors start the video system through m_Video and then call Open. A frame starts with
 * BeginFrame, which finds m_Area; ScreenToPixels and ReadPixels rely on it, and it is empty until
 * then.
 */
#include "engine/render/Display.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/Log.h"
#include "engine/assets/Package.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Vec2 kScreenSize = Screen::Bounds().Size();

SDL_Rect Letterbox(int width, int height) {
  const float scale = std::min(width / Screen::kWidth, height / Screen::kHeight);
  const int fittedWidth = RoundToInt(Screen::kWidth * scale);
  const int fittedHeight = RoundToInt(Screen::kHeight * scale);
  return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

Affine ScreenTo(const SDL_Rect& area) {
  // The virtual screen has its origin in the centre and y up, so y is negated: y = kHeight / 2
  // lands on area.y, the top edge.
  return {{area.w / Screen::kWidth, 0}, {0, -area.h / Screen::kHeight}, {area.x + area.w / 2.f, area.y + area.h / 2.f}};
}

Vec2 SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize / 2;
  // Only the height is checked, and the scale stops at 1: a usable height of half of kHeight gives
  // 0.45.
  return kScreenSize * std::min(1.f, 0.9f * desktop.h / Screen::kHeight);
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would seem to hang.
void RequireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

}  // namespace

Display::Video::Video(const char* driver) {
  if (driver) {
    // The override priority beats the environment variable. SDL reads the driver's name while
    // starting, so this comes before SDL_InitSubSystem.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // Nothing reads events without a window, so an interrupt must end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("start the video system");
}

// SDL counts the starts, so another display keeps running. m_Video is declared first in Display
// and so goes last, after the renderer and the window.
Display::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const std::string& title) : m_Video(nullptr) {
  RequireDisplay();
  Open(title.c_str(), SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
  SDL_SetWindowMinimumSize(Window(), 180, 320);
  ShowIcon();
}

// The desktop entry's icon stands only in menus; the window and the task bar take this one.
void Display::ShowIcon() {
  const std::string file = (Package::Root() / "icon.png").string();
  const sdl::Owned<SDL_Surface> icon(IMG_Load(file.c_str()));
  if (!icon) return Logger::Error("The window has no icon: " + file + ": " + SDL_GetError());
  SDL_SetWindowIcon(Window(), icon.get());
}

Display::Display(float scale) : m_Video("offscreen") {
  Open("", kScreenSize * scale, 0, 0);
}

void Display::Open(const char* title, Vec2 size, Uint32 windowFlags, Uint32 rendererFlags) {
  m_Window = sdl::Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                       RoundToInt(size.y), windowFlags),
                      "open a window");
  m_Renderer = sdl::Own(SDL_CreateRenderer(Window(), -1, rendererFlags), "start drawing");
}

int Display::LargestTexture() const {
  // Zeroed, so that a failed query, like a renderer that states no limit, counts as unlimited.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Native(), &info);
  return info.max_texture_width > 0 ? info.max_texture_width : std::numeric_limits<int>::max();
}

void Display::BeginFrame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(Native(), &width, &height);
  m_Area = Letterbox(width, height);
  m_DrawCalls = 0;
  SDL_SetRenderDrawColor(Native(), 0, 0, 0, 255);
  // Clearing ignores the viewport, so the bars turn black too. The viewport then puts the origin
  // at m_Area's corner, which is why ScreenToPixels uses an offset of 0.
  SDL_RenderClear(Native());
  SDL_RenderSetViewport(Native(), &m_Area);
}

Affine Display::ScreenToPixels() const {
  return ScreenTo({0, 0, m_Area.w, m_Area.h});
}

Affine Display::ScreenToWindow() const {
  int width = 0;
  int height = 0;
  // With high DPI the window's units may differ from the renderer's pixels, so m_Area would not do
  // here.
  SDL_GetWindowSize(Window(), &width, &height);
  return ScreenTo(Letterbox(width, height));
}

sdl::Owned<SDL_Texture> Display::CreateTexture(int width, int height) const {
  auto texture = sdl::Own(SDL_CreateTexture(Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                          "make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Display::Draw(SDL_Texture* texture, Blend blend, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) {
  // The blend mode belongs to the texture, and both blends may use the same one, so it is set each
  // time.
  SDL_SetTextureBlendMode(texture, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(Native(), texture, vertices.data(), Count(vertices), indices.data(), Count(indices));
  ++m_DrawCalls;
}

Bitmap Display::ReadPixels() const {
  Bitmap bitmap(m_Area.w, m_Area.h);
  // Call this before Present, after which SDL does not promise the frame's contents. A row is
  // m_Area.w * 4 bytes, four to a pixel.
  if (SDL_RenderReadPixels(Native(), &m_Area, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, 0), m_Area.w * 4) != 0) {
    sdl::Fail("read the screen");
  }
  return bitmap;
}

}  // namespace engine
