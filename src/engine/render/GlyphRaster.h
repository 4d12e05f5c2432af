// The pixels of the fonts' glyphs, for the atlas.
#pragma once

#include "base/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Font;

struct GlyphRaster {
  Bitmap bitmap;  // white; empty for a blank
  Vec2 topLeft;   // from the pen, in pixels, y up
};

// Both sizes are in pixels. With an outline, the result is the outline alone.
GlyphRaster RasteriseGlyph(const Font& font, char32_t character, int size, int outline);

}  // namespace engine
