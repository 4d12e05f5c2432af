// A row of cells that runs sideways without end, slows down, and stops with one cell on a mark.
#pragma once

#include "engine/scene/Object.h"

class Reel {
 public:
  // Positions are local to the row. Laps are counted whenever the target cell wraps around.
  struct Rules {
    float direction = 1;  // 1 to the right, -1 to the left
    float spacing = 0;
    float endX = 0;  // where a cell leaves, to come in again behind the others
    float stopX = 0;
    float slowDown = 1;  // the factor by which the speed falls at each slow lap
    int firstSlowLap = 0;
    int lastLap = 0;
  };

  // The cells are the children of `row`. The speed is in world units a second.
  void Start(Ref<engine::Object> row, const Rules& rules, int target, float speed);
  void Halt() { m_Moving = false; }
  bool IsMoving() const { return m_Moving; }

  // Moves on by that many seconds, and tells how many cells wrapped around.
  int Step(float seconds);

 private:
  // How far the cell is beyond `x`, in the direction of travel.
  float Past(const engine::Object& cell, float x) const;
  void Shift(float distance);
  int Wrap();

  Ref<engine::Object> m_Row;
  Rules m_Rules;
  int m_Target = 0;
  float m_Speed = 0;
  int m_Laps = 0;
  bool m_Moving = false;
};
