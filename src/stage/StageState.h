// Which kind of battle is running, and how the last one ended.
#pragma once

enum class StageState {
  None = 0,   // between battles: nothing moves and no damage lands
  Start = 1,  // a normal stage, or the tutorial's battlefield
  DayDungeon = 16,
  PVP = 32,
  Challenge = 64,
  Tutorial = 128,
};

enum class WinType { None, Win, Lose };
