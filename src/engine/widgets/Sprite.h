#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

struct Image;

// A picture of the package, drawn in its box.
class Sprite : public Widget {
 public:
  enum class Mode {
    Stretch,  // keeps the picture's borders, if it has any
    Fit,      // keeps the picture's proportions
    Tile,
    // These show only the share `Fill`, growing in the direction named.
    FillRight,
    FillLeft,
    FillUp,
    FillDown,
    FillClockwise,
    FillAnticlockwise,
  };

  // The empty name shows nothing; one that the package lacks is reported as missing.
  const std::string& SpriteName() const;
  void SpriteName(std::string_view name);
  const Image* Texture() const { return m_Image; }
  void Texture(const Image* image) { m_Image = image; }

  // Whether it is a board or button, which hides what lies behind its box.
  bool IsBacking() const;

  void Draw(Canvas& canvas) const override;

  Mode DrawMode = Mode::Stretch;
  float Fill = 1;
  bool Additive = false;
  // Set while it is the held button: its top sinks and its lip shortens.
  bool Held = false;

 private:
  bool HasBorders() const;
  void DrawHeld(Canvas& canvas) const;
  void DrawLinearFill(Canvas& canvas, const Rect& box) const;
  void DrawRadialFill(Canvas& canvas, const Rect& box) const;

  const Image* m_Image = nullptr;
};

// A sprite for large pictures that the game picks, which keep their proportions.
class Picture : public Sprite {
 public:
  Picture() { DrawMode = Mode::Fit; }
};

}  // namespace engine
