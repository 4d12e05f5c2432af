/*
 * Draws SVG content with librsvg onto a cairo surface and encodes the result as PNG. RenderPng and
 * MeasureInk share one path: Load wraps the content in a root element and swaps emoji for embedded
 * images, Render draws it, and InkOf scans the pixels for what was drawn. C resources are held by
 * owning pointers, so they are released when an error is thrown midway.
 */
#include "pack/pictures/Raster.h"

#include <SDL_ttf.h>
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "pack/XmlSource.h"

namespace pack {

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// In pixels, after density is applied: at density 2 a box may be 2048 units long.
constexpr int kLargestSide = 4096;

// Makes a C release function the deleter of a unique_ptr. The function is part of the type, so the
// pointer stores nothing extra, and a null pointer is never passed to it.
template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Svg = Owned<RsvgHandle, g_object_unref>;

// Takes ownership of the error. The exception copies the message before the error is freed.
[[noreturn]] void Throw(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(error->message);
}

std::string ToPng(cairo_surface_t* surface) {
  std::string png;
  // Captures nothing, so that it converts to the C callback cairo expects; the string travels
  // through the closure pointer instead.
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface, append, &png)) throw std::runtime_error("cannot encode the picture");
  return png;
}

// The SVG library would draw colour glyphs black, so they are drawn here and embedded as pictures.
std::string RenderEmoji(const char* text) {
  // The calls share one font, which must not be used from two threads at once. The lock is held
  // until the PNG is made.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  // Opened on first use and kept. A failure is kept as well, so later emoji report it again
  // without another attempt.
  static TTF_Font* const font = TTF_Init() == 0 ? TTF_OpenFont(kEmojiFont, 109) : nullptr;
  if (!font) throw std::runtime_error(fmt::format("cannot open {}", kEmojiFont));

  // Looks at the first character only, because a font without it would draw a placeholder. Several
  // glyphs in a row are caught below by their width.
  const Owned<SDL_Surface, SDL_FreeSurface> glyph(TTF_GlyphIsProvided32(font, g_utf8_get_char(text))
                                                      ? TTF_RenderUTF8_Blended(font, text, {255, 255, 255, 255})
                                                      : nullptr);
  if (!glyph || glyph->w > 2 * glyph->h) throw std::runtime_error(fmt::format("\"{}\" is not one emoji", text));
  // The font's colour bitmaps are premultiplied already, as cairo expects.
  const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(glyph->pixels),
                                                            CAIRO_FORMAT_ARGB32, glyph->w, glyph->h, glyph->pitch));
  // The surface borrows the glyph's pixels; the glyph is declared first and therefore outlives it.
  return ToPng(surface.get());
}

// <emoji x y size> is centred on (x, y).
void ReplaceEmoji(pugi::xml_node emoji) {
  // A size of 40 at (100, 50) becomes an image of 40 by 40 at (80, 30). A missing size counts as
  // 64, a missing coordinate as 0.
  const double size = emoji.attribute("size").as_double(64);
  const double x = emoji.attribute("x").as_double() - size / 2;
  const double y = emoji.attribute("y").as_double() - size / 2;
  // Must come before the children are removed, as the emoji's text is one of them.
  const std::string url = DataUrl(RenderEmoji(emoji.text().get()));
  emoji.set_name("image");
  emoji.remove_children();
  for (const auto& [name, value] : {std::pair{"x", x}, {"y", y}, {"width", size}, {"height", size}}) {
    // Appending over an existing x or y would leave two attributes of one name, which is not valid
    // XML.
    emoji.remove_attribute(name);
    emoji.append_attribute(name) = value;
  }
  emoji.append_attribute("href") = url.c_str();
}

std::string WithEmojiDrawn(std::string svg) {
  if (svg.find("<emoji") == svg.npos) return svg;
  pugi::xml_document document;
  document.load_string(svg.c_str());
  // The query gathers its nodes before the loop starts, so renaming them meanwhile does not
  // disturb it.
  for (const pugi::xpath_node& emoji : document.select_nodes("//emoji")) ReplaceEmoji(emoji.node());
  return ToXml(document);
}

// The root's viewBox is the wanted box, stretched without keeping its proportions. Render rounds
// the pixel size up, and the stretch fills the last partial pixel instead of leaving a margin.
Svg Load(std::string_view content, const ViewBox& box) {
  const std::string text = WithEmojiDrawn(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                  R"(font-family="NanumSquareRound" font-weight="bold">{}</svg>)",
                  box.x, box.y, box.width, box.height, content));
  // The stream does not copy the text, so the text has to live until the synchronous read below is
  // done.
  const Owned<GInputStream, g_object_unref> stream(
      g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr));
  GError* error = nullptr;
  // Lifts the XML parser's size limits, which long embedded images can exceed.
  Svg svg(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  if (!svg) Throw(error);
  return svg;
}

Surface Render(std::string_view content, const ViewBox& box, double density) {
  // A side of 10.3 units at density 2 makes 20.6, so 21 pixels.
  const RsvgRectangle pixels{0, 0, std::ceil(box.width * density), std::ceil(box.height * density)};
  if (std::max(pixels.width, pixels.height) > kLargestSide) {
    throw std::runtime_error(fmt::format("is over {} pixels long: make it smaller or lower its density", kLargestSide));
  }
  Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  GError* error = nullptr;
  if (!rsvg_handle_render_document(Load(content, box).get(), cairo.get(), &pixels, &error)) Throw(error);
  // Finishes pending drawing before InkOf reads the pixel memory directly.
  cairo_surface_flush(surface.get());
  return surface;
}

// In pixels.
ViewBox InkOf(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Walks the pixels in one run without a stride, since rows of four-byte pixels have no padding
  // between them.
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Colours are premultiplied, so a fully transparent pixel is zero, whereas opaque black is
      // not.
      if (*pixel++ == 0) continue;
      left = std::min(left, x);
      // Right and bottom lie one past the last inked pixel: a single pixel at x = 3 gives left 3,
      // right 4 and width 1. Right thus stays 0 only if nothing was drawn.
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) throw std::runtime_error("draws nothing inside its viewBox");
  return {double(left), double(top), double(right - left), double(bottom - top)};
}

}  // namespace

std::string RenderPng(std::string_view content, const ViewBox& box, double density) {
  const Surface surface = Render(content, box, density);
  // Called only for its exception when the surface is blank.
  InkOf(surface.get());
  return ToPng(surface.get());
}

// Draws a square of 1024 units around the origin at one pixel per unit, so pixels count as units
// once shifted by 512: ink from pixel 502 starts at -10. Ink that touches the edge is refused, as
// it may go on beyond it.
ViewBox MeasureInk(std::string_view content) {
  constexpr double kReach = 512;
  const ViewBox ink = InkOf(Render(content, {-kReach, -kReach, 2 * kReach, 2 * kReach}, 1).get());
  if (std::min(ink.x, ink.y) == 0 || std::max(ink.x + ink.width, ink.y + ink.height) == 2 * kReach) {
    throw std::runtime_error(fmt::format("reaches over {} units from the origin, so it needs a real viewBox", kReach));
  }
  return {ink.x - kReach, ink.y - kReach, ink.width, ink.height};
}

std::string DataUrl(std::string_view png) {
  // The encoder allocates its result; the formatted copy is made before that is freed.
  const Owned<gchar, g_free> encoded(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
  return fmt::format("data:image/png;base64,{}", encoded.get());
}

}  // namespace pack
