/*
 * Start takes the row and its rules, and Step then moves the cells, wraps those past the end and
 * slows at the target's laps. Once enough laps are counted and the target has reached its mark,
 * the reel stops.
 */
#include "ui/rewards/Reel.h"

using engine::Object;

void Reel::Start(Ref<Object> row, const Rules& rules, int target, float speed) {
  m_Row = row;
  m_Rules = rules;
  m_Target = target;
  m_Speed = speed;
  m_Laps = 0;
  // Without a row or a target cell the reel stays at rest, and Step returns 0 before touching
  // either.
  m_Moving = row && row->Child(target);
}

int Reel::Step(float seconds) {
  if (!m_Moving) return 0;
  // Dividing by the scale turns world units into the row's own: speed 300 for 0.1 seconds at scale
  // 2 shifts by 15.
  Shift(m_Rules.direction * m_Speed * seconds / m_Row->WorldScale().x);
  const int wraps = Wrap();
  const Object& target = *m_Row->Child(m_Target);
  if (m_Laps >= m_Rules.lastLap && Past(target, m_Rules.stopX) >= 0) {
    // The whole row takes back the overshoot, which keeps the spacing: a target at 103 with its
    // mark at 100 moves every cell by -3.
    Shift(m_Rules.stopX - target.LocalPosition().x);
    m_Moving = false;
  }
  return wraps;
}

float Reel::Past(const Object& cell, float x) const {
  return (cell.LocalPosition().x - x) * m_Rules.direction;
}

void Reel::Shift(float distance) {
  for (Object* cell : m_Row->ChildView()) cell->LocalPosition(cell->LocalPosition() + Vec3{distance, 0, 0});
}

// Going back by the row's length keeps the spacing however many cells a long frame has carried over the end.
int Reel::Wrap() {
  const Vec3 lap{m_Rules.direction * m_Rules.spacing * static_cast<float>(m_Row->ChildCount()), 0, 0};
  int wraps = 0;
  for (int index = 0; index < m_Row->ChildCount(); ++index) {
    Object& cell = *m_Row->Child(index);
    for (; Past(cell, m_Rules.endX) >= 0; ++wraps) {
      cell.LocalPosition(cell.LocalPosition() - lap);
      if (index == m_Target && ++m_Laps >= m_Rules.firstSlowLap) m_Speed *= m_Rules.slowDown;
    }
  }
  return wraps;
}
