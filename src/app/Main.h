#pragma once

#include "engine/scene/Component.h"

// The application object, on the scene object "Main": its late step is the game's main loop.
class Main : public engine::Component {
 public:
  // Grants the reward of the video that was last watched to its end.
  void AdmobReward();

 private:
  void OnStart() override;
  void OnLateStep() override;
  void OnPause(bool paused) override;
};
