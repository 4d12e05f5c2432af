// The pixels of the font's glyphs, for the atlas.
#pragma once

#include "base/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct GlyphRaster {
  Bitmap bitmap;  // white; empty for a blank
  Vec2 topLeft;   // from the pen, in pixels, y up
};

// Both sizes are in pixels. With an outline, the result is the outline alone.
GlyphRaster RasteriseGlyph(char32_t character, int size, int outline);

}  // namespace engine
