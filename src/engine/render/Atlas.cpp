/*
 * Finds or makes the texture region for a picture or glyph. Picture and Glyph build a key, look it
 * up in the shared map and, when it is new, make the pixels and pass them to Upload. Upload puts
 * them on the common page, through Allocate, or on a texture of their own. When the page is full,
 * Allocate has pending drawing done, forgets the entries on it and then grows or empties it. The
 * frame count, which ReleaseUnused advances, tells how quickly the page filled and which large
 * pictures are idle.
 */
#include "engine/render/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/assets/Package.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphRaster.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// The page starts small and doubles, up to the largest, while what is shown keeps filling it quickly.
constexpr int kFirstPageWidth = 2048;
constexpr int kFirstPageHeight = 1024;
constexpr int kPageWidth = 4096;
constexpr int kPageHeight = 2048;
constexpr int kMostPixelsOnPage = 512 * 512;
constexpr int kFramesToKeep = 300;

Vec2 SizeOf(const Bitmap& bitmap) {
  return {float(bitmap.Width()), float(bitmap.Height())};
}

PreparedPixels Prepare(const Image& image, int halvings) {
  // The white picture is made here rather than loaded: 4 by 4 solid pixels, 6 by 6 with the guard.
  if (&image == &Image::White()) return {Bitmap(4, 4, {255, 255, 255, 255}).Guarded(), {4, 4}};
  PreparedPixels prepared = image.Prepare(halvings);
  if (prepared.guarded.Width() == 0) Package::ReportMissing("picture file", image.Name);
  return prepared;
}

}  // namespace

// The packer keeps pointers into `nodes`, so a page must not be copied or moved; the atlas holds
// it by pointer. Width and height are declared first because the texture and the nodes are made
// from them.
struct Atlas::Page {
  Page(const Display& display, int wantedWidth, int wantedHeight)
      : width(std::min(wantedWidth, display.LargestTexture())),
        height(std::min(wantedHeight, display.LargestTexture())),
        texture(display.CreateTexture(width, height)),
        nodes(width) {
    Empty();
  }

  // Resets only the packer. Old pixels stay in the texture until new ones are uploaded over them.
  // One node per column lets the packer work at full precision.
  void Empty() { stbrp_init_target(&packer, width, height, nodes.data(), width); }

  // The display's limit counts too: where textures end at 2048, a page of 2048 by 2048 can grow no
  // further.
  bool Largest(const Display& display) const {
    return width >= std::min(kPageWidth, display.LargestTexture()) &&
           height >= std::min(kPageHeight, display.LargestTexture());
  }

  int width;
  int height;
  sdl::Owned<SDL_Texture> texture;
  std::vector<stbrp_node> nodes;
  stbrp_context packer;
  // Allocate compares this with the current frame to see how soon the page has filled.
  int64_t firstFrame = 0;
};

Atlas::Atlas(Display& display, std::function<void()> beforeEmptying)
    : m_Display(display),
      m_BeforeEmptying(std::move(beforeEmptying)),
      m_Page(std::make_unique<Page>(display, kFirstPageWidth, kFirstPageHeight)) {}

// Defined here, where Page is complete, as its unique_ptr needs for deletion.
Atlas::~Atlas() = default;

const Region& Atlas::Picture(const Image& image, int halvings) {
  // With four possible halvings, 0 to 3, image 5 halved twice gets 5 * 4 + 2 = 22. A larger count
  // would run into the next image's keys.
  const uint64_t key = uint64_t(image.Id) * (kMostHalvings + 1) + halvings;
  auto entry = m_Entries.find(key);
  if (entry == m_Entries.end()) {
    const PreparedPixels prepared = Prepare(image, halvings);
    // Upload finishes before the entry is added, which matters because it may erase entries from
    // this same map.
    entry = m_Entries.emplace(key, Upload(prepared.guarded, prepared.size)).first;
  }
  entry->second.lastFrame = m_Frame;
  return entry->second.region;
}

// The key holds the font file that supplies the character, not the font, so fonts that share a
// file share its glyphs. The outline must fit in 16 bits and the file number in 8, or they spill
// into their neighbours.
const Region& Atlas::Glyph(const Font& font, char32_t character, int size, int outline) {
  // A size is never 0, which keeps these keys apart from those of pictures. Characters take 21 bits.
  const uint64_t key =
      uint64_t(size) << 48 | uint64_t(outline) << 32 | uint64_t(font.FileOf(character)) << 24 | character;
  auto entry = m_Entries.find(key);
  if (entry == m_Entries.end()) {
    const GlyphRaster glyph = RasteriseGlyph(font, character, size, outline);
    const Vec2 box = SizeOf(glyph.bitmap);
    entry = m_Entries.emplace(key, Upload(glyph.bitmap.Guarded(), box)).first;
    // Here y points up. A top left of 1, 9 and a box of 6 by 8 give a rectangle from 1, 1 to 7, 9.
    entry->second.region.glyphBox = {glyph.topLeft - Vec2{0, box.y}, glyph.topLeft + Vec2{box.x, 0}};
  }
  return entry->second.region;
}

Atlas::Entry Atlas::Upload(const Bitmap& guarded, Vec2 size) {
  Entry entry;
  // The entry is still stored, with a null texture, so a missing picture is not prepared again at
  // each draw.
  if (guarded.Width() == 0) return entry;
  SDL_Rect place{0, 0, guarded.Width(), guarded.Height()};
  Vec2 textureSize = SizeOf(guarded);
  // The guard counts: a picture of 510 by 510 becomes 512 by 512 and still goes on the page. The
  // second test catches long, thin ones, such as 3000 by 10, which have few pixels but may not
  // fit.
  if (place.w * place.h > kMostPixelsOnPage || std::max(place.w, place.h) > kPageHeight) {
    entry.ownTexture = m_Display.CreateTexture(place.w, place.h);
    entry.region.texture = entry.ownTexture.get();
  } else {
    const SDL_Point corner = Allocate(place.w, place.h);
    place.x = corner.x;
    place.y = corner.y;
    textureSize = {float(m_Page->width), float(m_Page->height)};
    entry.region.texture = m_Page->texture.get();
  }
  SDL_UpdateTexture(entry.region.texture, &place, &guarded.At(0, 0), place.w * sizeof(Pixel));
  // The 1 skips the guard. Texture rows run downwards, so the bottom edge has the larger
  // coordinate and the extent is negative: 4 by 4 pixels at the corner of a 1024 high page run
  // from 5/1024 up to 1/1024.
  entry.region.origin = {(place.x + 1) / textureSize.x, (place.y + 1 + size.y) / textureSize.y};
  entry.region.extent = {size.x / textureSize.x, -size.y / textureSize.y};
  return entry;
}

SDL_Point Atlas::Allocate(int width, int height) {
  stbrp_rect rect{.w = width, .h = height};
  while (!stbrp_pack_rects(&m_Page->packer, &rect, 1)) {
    // Must come first: polygons already gathered still refer to the page, which is about to be
    // replaced or overwritten.
    m_BeforeEmptying();
    // The page fills up when what is shown changes wholesale, as from one scene to the next, and the very large
    // pictures that have not shown in this frame go with it rather than linger.
    std::erase_if(m_Entries,
                  [this](const auto& entry) { return !entry.second.ownTexture || entry.second.lastFrame < m_Frame; });
    // A page filled again so soon is too small for what is shown at once.
    if (m_Frame - m_Page->firstFrame < kFramesToKeep && !m_Page->Largest(m_Display)) {
      // Doubles the shorter side, or the width of a square: 2048 by 1024 becomes 2048 by 2048,
      // then 4096 by 2048.
      const bool wider = m_Page->width <= m_Page->height;
      m_Page = std::make_unique<Page>(m_Display, m_Page->width * (wider ? 2 : 1), m_Page->height * (wider ? 1 : 2));
      Logger::Detail(Format("the picture atlas grows to {0}x{1}", m_Page->width, m_Page->height));
    } else {
      m_Page->Empty();
      if (!stbrp_pack_rects(&m_Page->packer, &rect, 1)) break;
    }
    m_Page->firstFrame = m_Frame;
  }
  return {rect.x, rect.y};
}

void Atlas::ReleaseUnused() {
  // Looks only at every 300th frame, so a large picture can stay for up to 600 frames: one last
  // drawn in frame 300 passes at 600 and goes at 900.
  if (++m_Frame % kFramesToKeep != 0) return;
  std::erase_if(m_Entries, [this](const auto& entry) {
    return entry.second.ownTexture && m_Frame - entry.second.lastFrame > kFramesToKeep;
  });
}

}  // namespace engine
