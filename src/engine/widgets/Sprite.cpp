/*
 * Draws one picture into a widget's box, whole, bordered, tiled or only in part. Draw rejects what
 * would not be seen, then hands the box to the canvas or to one of three helpers, for a held
 * button, a straight fill or a radial fill. Shares of the box and of the picture both run from 0
 * to 1 starting at the bottom left, so the fills can use one set of numbers for both.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr Color kHeldShade{0.88f, 0.88f, 0.92f, 1};

Vec2 PointIn(const Rect& box, Vec2 share) {
  return box.min + Vec2{share.x * box.Width(), share.y * box.Height()};
}

// The smaller of the two ratios wins, so the whole picture stays inside: 50 by 50 in a box of 200
// by 100 is scaled by 2, not 4.
Rect Fitted(const Rect& box, Vec2 size) {
  return Rect::Around(box.Centre(), size * std::min(box.Width() / size.x, box.Height() / size.y));
}

// Where a clock hand at that share of a turn leaves the unit square.
Vec2 HandTip(float turn) {
  const Vec2 hand{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
  return Vec2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

const std::string& Sprite::SpriteName() const {
  // The getter returns a reference, so the empty name must outlive the call.
  static const std::string none;
  return m_Image ? m_Image->Name : none;
}

void Sprite::SpriteName(std::string_view name) {
  if (name != SpriteName()) m_Image = Image::Get(name);
}

// Needs a picture: callers check m_Image first.
bool Sprite::HasBorders() const {
  return m_Image->Border.left + m_Image->Border.top + m_Image->Border.right + m_Image->Border.bottom > 0;
}

bool Sprite::IsBacking() const {
  return m_Image && DrawMode == Mode::Stretch && HasBorders() && Tint.a >= 0.5f;
}

void Sprite::Draw(Canvas& canvas) const {
  Rect box = Box();
  if (!m_Image || Tint.a <= 0 || box.IsEmpty()) return;
  if (Additive) canvas.SetBlend(Blend::Additive);
  if (Held && IsBacking()) return DrawHeld(canvas);

  box.min.y -= Sunk;
  box.max.y -= Sunk;
  const Color tint = Held ? Tint * kHeldShade : Tint;
  switch (DrawMode) {
    case Mode::Stretch:
      return HasBorders() ? canvas.DrawSliced(*m_Image, box, tint) : canvas.DrawImage(*m_Image, box, tint);
    case Mode::Fit:
      return canvas.DrawImage(*m_Image, Fitted(box, m_Image->Size), tint);
    case Mode::Tile:
      return canvas.DrawTiled(*m_Image, box, tint);
    case Mode::FillClockwise:
    case Mode::FillAnticlockwise:
      return DrawRadialFill(canvas, box);
    default:
      return DrawLinearFill(canvas, box);
  }
}

// Nine slices with the bottom row squeezed, so that any picture with a lip can be pressed without a second version.
void Sprite::DrawHeld(Canvas& canvas) const {
  const Rect box = Box();
  const Borders& border = m_Image->Border;
  const Vec2 size = m_Image->Size;
  const float across = std::min(1.f, box.Width() / (border.left + border.right));
  const float along = std::min(1.f, box.Height() / (border.top + border.bottom));
  const std::array xs{box.min.x, box.min.x + border.left * across, box.max.x - border.right * across, box.max.x};
  // The top edge drops by Sunk while the bottom edge stays. With a bottom border of 12 and Sunk at
  // 5, the lip is 7 high and the middle row keeps its height; the lip never goes below 0.
  const std::array ys{box.min.y, box.min.y + std::max(0.f, border.bottom * along - Sunk),
                      box.max.y - border.top * along - Sunk, box.max.y - Sunk};
  const std::array us{0.f, border.left / size.x, 1 - border.right / size.x, 1.f};
  const std::array vs{0.f, border.bottom / size.y, 1 - border.top / size.y, 1.f};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      canvas.DrawImagePart(*m_Image, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}},
                           Tint * kHeldShade);
    }
  }
}

void Sprite::DrawLinearFill(Canvas& canvas, const Rect& box) const {
  const float fill = Clamp01(Fill);
  // The part shown, in shares of the box: at 0.3, FillRight keeps x from 0 to 0.3 and FillLeft
  // from 0.7 to 1.
  Rect part{{0, 0}, {1, 1}};
  if (DrawMode == Mode::FillRight) part.max.x = fill;
  if (DrawMode == Mode::FillLeft) part.min.x = 1 - fill;
  if (DrawMode == Mode::FillUp) part.max.y = fill;
  if (DrawMode == Mode::FillDown) part.min.y = 1 - fill;
  if (part.IsEmpty()) return;

  const Rect target{PointIn(box, part.min), PointIn(box, part.max)};
  // A bordered picture is drawn whole into the smaller target, so its ends stay intact; any other
  // is cropped.
  if (HasBorders()) {
    canvas.DrawSliced(*m_Image, target, Tint);
  } else {
    canvas.DrawImagePart(*m_Image, target, part, Tint);
  }
}

void Sprite::DrawRadialFill(Canvas& canvas, const Rect& box) const {
  const float fill = Clamp01(Fill);
  const float direction = DrawMode == Mode::FillClockwise ? 1 : -1;
  std::vector<Vertex> fan;
  // Steps of an eighth put every corner of the square on a triangle's edge, so no triangle cuts
  // one off. A fill of 0.3 takes three: to 0.125, 0.25 and 0.3.
  for (float turn = 0; turn < fill; turn += 0.125f) {
    const float next = std::min(fill, turn + 0.125f);
    for (const Vec2 uv : {Vec2{0.5f, 0.5f}, HandTip(turn * direction), HandTip(next * direction)}) {
      fan.push_back({PointIn(box, uv), uv, Tint});
    }
  }
  canvas.DrawTriangles(*m_Image, fan);
}

}  // namespace engine
