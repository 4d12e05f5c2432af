#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace engine {

// A window onto its object's only child, the content, which it moves by drag, inertia and wheel. The offset is how far
// the content has moved from where the layout put it: 0 shows its top, or its left end.
class ScrollView : public Widget {
 public:
  float Offset() const { return m_Offset; }
  // Stops any motion and keeps within the content.
  void ScrollTo(float offset);
  void ScrollToStart() { ScrollTo(0); }
  void ScrollToEnd() { ScrollTo(MaxOffset()); }
  float MaxOffset() const;
  Object& Content() const;

  // For the pointer. Distances are in local units.
  void Grab();
  void Drag(Vec2 delta);
  void Release();
  void Wheel(float notches);
  // A press that stops a fast list is no tap.
  bool IsRushing() const;

  void Draw(Canvas& canvas) const override;

  bool Horizontal = false;
  // The length of the content, for those who know it better than the shown widgets tell.
  std::optional<float> ContentLength;

 private:
  void OnDisable() override;
  void OnLateStep() override;
  float ViewLength() const { return Horizontal ? Size.x : Size.y; }
  float MeasureContent() const;
  void Glide(float seconds);
  void Move(float offset);

  float m_Offset = 0;
  float m_Velocity = 0;
  float m_DraggedThisFrame = 0;
  bool m_Grabbed = false;
};

}  // namespace engine
