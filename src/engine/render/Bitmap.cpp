#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>

#include "base/Numbers.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

// An average in which each pixel's colour counts as much as its alpha.
class Mix {
 public:
  void Add(Pixel pixel) {
    m_Red += pixel.r * pixel.a;
    m_Green += pixel.g * pixel.a;
    m_Blue += pixel.b * pixel.a;
    m_Alpha += pixel.a;
  }

  int AlphaSum() const { return m_Alpha; }

  Pixel WithAlpha(int alpha) const {
    if (m_Alpha == 0) return {};
    return {uint8_t(m_Red / m_Alpha), uint8_t(m_Green / m_Alpha), uint8_t(m_Blue / m_Alpha), uint8_t(alpha)};
  }

 private:
  int m_Red = 0;
  int m_Green = 0;
  int m_Blue = 0;
  int m_Alpha = 0;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : m_Width(width), m_Height(height), m_Pixels(width * height, fill) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
  sdl::Owned<SDL_Surface> converted;
  const SDL_Surface* rgba = &surface;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted = sdl::Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
    rgba = converted.get();
  }
  for (int y = 0; y < m_Height; ++y) {
    std::memcpy(&At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, m_Width * sizeof(Pixel));
  }
}

// Straight into the bitmap's own pixels: a large picture is never held twice while it is read.
std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  std::optional<Bitmap> bitmap(std::in_place, static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, &bitmap->At(0, 0), 0, nullptr)) return std::nullopt;
  return bitmap;
}

const Pixel& Bitmap::Nearest(int x, int y) const {
  return At(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1));
}

// Large pictures pass through these two on their way to the screen, so away from the edges, where no neighbour needs
// clamping, they read the pixels directly.
Bitmap Bitmap::Halved() const {
  Bitmap half((m_Width + 1) / 2, (m_Height + 1) / 2);
  for (int y = 0; y < half.m_Height; ++y) {
    for (int x = 0; x < half.m_Width; ++x) {
      Mix mix;
      if (2 * x + 1 < m_Width && 2 * y + 1 < m_Height) {
        const Pixel* top = &At(2 * x, 2 * y);
        const Pixel* bottom = top + m_Width;
        // Most squares are of one alpha, clear or solid, whose mix is the plain average: no division needed.
        if (top->a == top[1].a && top->a == bottom->a && top->a == bottom[1].a) {
          if (top->a == 0) continue;
          const auto average = [&](uint8_t Pixel::*channel) {
            return uint8_t((top->*channel + top[1].*channel + bottom->*channel + bottom[1].*channel) / 4);
          };
          half.At(x, y) = {average(&Pixel::r), average(&Pixel::g), average(&Pixel::b), top->a};
          continue;
        }
        for (const Pixel* corner : {top, top + 1, bottom, bottom + 1}) mix.Add(*corner);
      } else {
        for (int corner = 0; corner < 4; ++corner) mix.Add(Nearest(2 * x + corner % 2, 2 * y + corner / 2));
      }
      half.At(x, y) = mix.WithAlpha((mix.AlphaSum() + 2) / 4);
    }
  }
  return half;
}

Bitmap Bitmap::Guarded() const {
  if (m_Pixels.empty()) return {};
  Bitmap guarded(m_Width + 2, m_Height + 2);
  for (int y = -1; y <= m_Height; ++y) {
    const bool edgeRow = y <= 0 || y >= m_Height - 1;
    for (int x = -1; x <= m_Width; ++x) {
      Pixel& pixel = guarded.At(x + 1, y + 1);
      Mix mix;
      if (edgeRow || x <= 0 || x >= m_Width - 1) {
        pixel = Nearest(x, y);
        if (pixel.a > 0) continue;
        for (int around = 0; around < 9; ++around) mix.Add(Nearest(x - 1 + around % 3, y - 1 + around / 3));
      } else {
        const Pixel* centre = &At(x, y);
        pixel = *centre;
        if (pixel.a > 0) continue;
        const Pixel* above = centre - m_Width;
        const Pixel* below = centre + m_Width;
        // Most clear pixels have no ink around them either, and stay clear.
        if ((above[-1].a | above->a | above[1].a | centre[-1].a | centre[1].a | below[-1].a | below->a | below[1].a) ==
            0) {
          pixel = {};
          continue;
        }
        for (const Pixel* row : {above, centre, below}) {
          for (int across = -1; across <= 1; ++across) mix.Add(row[across]);
        }
      }
      pixel = mix.WithAlpha(0);
    }
  }
  return guarded;
}

void Bitmap::SavePng(const char* file) const {
  const auto surface = sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_Pixels.data()), m_Width,
                                                                   m_Height, 32, m_Width * 4, SDL_PIXELFORMAT_RGBA32),
                                "wrap a picture");
  if (IMG_SavePNG(surface.get(), file) != 0) sdl::Fail(std::string("write ") + file);
}

}  // namespace engine
