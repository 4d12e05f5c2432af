#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"

// The game scene with the packaged tables and models, but with no windows and no server.
class Battlefield {
 public:
  static constexpr float kFrame = 1 / 60.f;

  explicit Battlefield(uint64_t seed = 1);
  ~Battlefield();

  // Puts a hero of the catalogue into the player's deck.
  void Recruit(int heroIndex, int level);
  void StartStage(int stage);

  void RunFrames(int count);
  void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float seconds);

  bool StepsBattle = true;  // off, animations and tweens run but nobody acts
  std::function<void()> Draw;
};
