// A look that a unit's skeleton can take: its own, or one of the two that it can be turned into.
#pragma once

#include <string>

struct SpineMouse {
  std::string PlayerData;  // the rig
  std::string SkinName;
  bool AniLoop = true;
};

inline const SpineMouse MouseData{"Hero/mouse/Mouse", "mouse"};
inline const SpineMouse DrumData{"Hero/war_drum/war_drum", "default"};
