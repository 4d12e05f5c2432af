#pragma once

#include "base/Action.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

// The shutter that hides a market's offers while they change: a <marketdoor> of theme/heroes.xml. It moves in real
// time.
class MarketDoor : public engine::Component {
 public:
  bool IsShown() const;

  // Rattles down and stays there.
  void Drop(Action arrived);
  // Rises, and hides when it is up.
  void Lift(float seconds = 1);
  // For entering the market: drops and rises again, unless it is moving. When it is shown it only rises.
  void DropAndLift();
  // Lifts it after that much game time, unless it is dropped anew before.
  void LiftAfter(float wait, float seconds);
  // Puts it away at once, and calls off whatever waits on its object.
  void Rest();

 private:
  engine::Tween m_Wait;
};
