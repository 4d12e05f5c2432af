// Pixels in memory, top row first, not premultiplied.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  explicit Bitmap(SDL_Surface& surface);
  // Nothing when the bytes are no PNG file.
  static std::optional<Bitmap> FromPng(std::string_view bytes);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  Pixel& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
  const Pixel& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

  // Half as wide and high, rounded up.
  Bitmap Halved() const;
  // Ready for smooth sampling: one pixel larger all round, repeating the edge, and with the clear pixels next to ink
  // taking its colour, so that neither a neighbour in the atlas nor black seeps in. An empty bitmap stays empty.
  Bitmap Guarded() const;

  // Throws when the file cannot be written.
  void SavePng(const char* file) const;

 private:
  const Pixel& Nearest(int x, int y) const;

  int m_Width = 0;
  int m_Height = 0;
  std::vector<Pixel> m_Pixels;
};

}  // namespace engine
