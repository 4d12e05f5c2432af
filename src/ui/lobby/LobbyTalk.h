#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// The speech bubble of a figure in the lobby. It hides itself when its time, in real seconds, is up.
class LobbyTalk : public engine::Component {
 public:
  void SetText(std::string_view key, float seconds);
  void SetOff();
  // Its text at `depth`, its bubble just under it.
  void SetDepth(int depth);
  // Nothing in the lobby asks yet; kept as the bubble's answer to whether a line is showing.
  bool IsTalkShow() const { return isShow; }

 private:
  void OnStep() override;

  float ShowTimer = 0;
  bool isShow = false;
};
