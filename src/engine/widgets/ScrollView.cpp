/*
 * Scrolls the first child of its object by an offset that rests between 0 and MaxOffset(). Pointer
 * calls Grab(), Drag() and Release(); the late step measures the speed while the view is held and
 * lets it glide afterwards. Dragging and gliding may carry the offset past an end, from where it
 * springs back. Each change of offset goes through Move(), which also updates a grid inside the
 * content.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Grid.h"

namespace engine {
namespace {

constexpr float kEndMargin = 8;
// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kSpring = 16;
constexpr float kVelocitySmoothing = 25;
// Units a second.
constexpr float kRestingSpeed = 8;
constexpr float kRushingSpeed = 400;
constexpr float kWheelDistance = 110;
constexpr float kDragPastEnd = 0.35f;
constexpr float kBarWidth = 5;
constexpr float kShortestBar = 40;
constexpr Color kBarColor = Color::Hex(0xb9b0e0).WithAlpha(0.4f);

}  // namespace

Object& ScrollView::Content() const {
  return *Owner().Child(0);
}

float ScrollView::MeasureContent() const {
  const Affine toContent = Content().ToWorld().Inverse();
  float length = 0;
  for (const Ref<Widget>& widget : Content().GetAllBelow<Widget>()) {
    // Measured in the content's own space, so the present offset does not affect the length.
    const Rect box = (toContent * widget->Owner().ToWorld()).Bounds(widget->Box());
    length = std::max(length, Horizontal ? box.max.x - Box().min.x : Box().max.y - box.min.y);
  }
  // In a view of 400, content of 410 becomes 418 and can scroll by 18; content of 390 gets no
  // margin.
  return length > ViewLength() + 1 ? length + kEndMargin : length;
}

float ScrollView::MaxOffset() const {
  return std::max(0.f, (ContentLength ? *ContentLength : MeasureContent()) - ViewLength());
}

void ScrollView::ScrollTo(float offset) {
  m_Velocity = 0;
  Move(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::Move(float offset) {
  m_Offset = offset;
  Content().LocalPosition(Horizontal ? Vec3{-offset, 0, 0} : Vec3{0, offset, 0});
  if (const Ref<Grid> grid = Content().Child(0) ? Content().Child(0)->Get<Grid>() : nullptr) grid->Update();
}

void ScrollView::Grab() {
  m_Grabbed = true;
  m_Velocity = 0;
}

void ScrollView::Drag(Vec2 delta) {
  float distance = Horizontal ? -delta.x : delta.y;
  // The range includes the present offset, so a view already past its end follows a drag back in
  // full. Only the part that leads further out is damped: from 490 with an end at 500, a drag of
  // 30 moves 10 + 20 * 0.35 = 17.
  const float within = std::clamp(m_Offset + distance, std::min(0.f, m_Offset), std::max(MaxOffset(), m_Offset));
  distance = Lerp(within - m_Offset, distance, kDragPastEnd);
  // Added up because one frame can bring several moves.
  m_DraggedThisFrame += distance;
  Move(m_Offset + distance);
}

void ScrollView::Release() {
  m_Grabbed = false;
}

void ScrollView::Wheel(float notches) {
  ScrollTo(m_Offset - notches * kWheelDistance);
}

bool ScrollView::IsRushing() const {
  return std::abs(m_Velocity) > kRushingSpeed;
}

void ScrollView::OnDisable() {
  m_Grabbed = false;
  m_Velocity = 0;
}

void ScrollView::OnLateStep() {
  const float seconds = Time::RealDelta();
  const float dragged = std::exchange(m_DraggedThisFrame, 0);
  if (seconds <= 0) return;
  if (m_Grabbed) {
    // Over 0.04 s about 37% of the old speed remains, so holding still before letting go lets the
    // speed die away.
    m_Velocity = Lerp(dragged / seconds, m_Velocity, std::exp(-kVelocitySmoothing * seconds));
  } else if (m_Offset != 0 || m_Velocity != 0) {
    Glide(seconds);
  }
}

void ScrollView::Glide(float seconds) {
  float offset = m_Offset + m_Velocity * seconds;
  const float within = std::clamp(offset, 0.f, MaxOffset());
  const float excess = offset - within;
  m_Velocity *= std::exp(-(excess == 0 ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(m_Velocity) < kRestingSpeed) m_Velocity = 0;
  // Content that shrank by more than a screenful comes back at once, rather than leave the view empty.
  const bool snaps = std::abs(excess) < 0.5f || std::abs(excess) > ViewLength();
  // The excess shrinks exponentially: 40 becomes about 15 after 1/16 s. Below half a unit it
  // snaps, which ends the spring.
  offset = snaps ? within : within + excess * std::exp(-kSpring * seconds);
  if (offset != m_Offset) Move(offset);
}

// The bar that shows where the view is. It lies behind the content, in the margin that rows leave.
void ScrollView::Draw(Canvas& canvas) const {
  const float most = MaxOffset();
  // Also keeps the division by `most` below from meeting zero.
  if (most < 1) return;
  // A view of 400 over content of 800 gets a bar of 400 * 400 / 800 = 200, which travels the other
  // 200.
  const float length = std::max(kShortestBar, ViewLength() * ViewLength() / (ViewLength() + most));
  const float start = (ViewLength() - length) * Clamp01(m_Offset / most);
  const Rect box = Box();
  const Vec2 corner =
      Horizontal ? Vec2{box.min.x + start, box.min.y + 1} : Vec2{box.max.x - kBarWidth - 2, box.max.y - start - length};
  canvas.FillRect({corner, corner + (Horizontal ? Vec2{length, kBarWidth} : Vec2{kBarWidth, length})}, kBarColor);
}

}  // namespace engine
