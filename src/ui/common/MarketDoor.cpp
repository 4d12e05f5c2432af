/*
 * Moves the shutter between a raised and a lowered height with tweens on its own object, which is
 * inactive while the door is away. A lift that still waits is held apart from those tweens in
 * m_Wait, so Drop and Rest cancel both.
 */
#include "ui/common/MarketDoor.h"

#include "app/SoundMgr.h"
#include "engine/assets/Layouts.h"

using engine::Tween;

namespace {

const engine::LayoutComponent<MarketDoor> kInLayouts("MarketDoor");

constexpr float kRaisedY = 190;
constexpr float kLoweredY = -230;

}  // namespace

bool MarketDoor::IsShown() const {
  return Owner().Active();
}

void MarketDoor::Drop(Action arrived) {
  // An earlier lift would hide the door on its way down.
  m_Wait.Cancel();
  Tween::CancelOn(Owner());
  SoundMgr::Inst().PlayOneShot(SoundType::door_start);
  Owner().Active(true);
  Tween::MoveLocalY(Owner(), kLoweredY, 1).Using(engine::Ease::OutBounce).RealTime().Lasting().Then(std::move(arrived));
}

void MarketDoor::Lift(float seconds) {
  if (IsShown())
    Tween::MoveLocalY(Owner(), kRaisedY, seconds).RealTime().Lasting().Then([this] { Owner().Active(false); });
}

void MarketDoor::DropAndLift() {
  // A hidden door drops only if no tween runs on it; otherwise the call does nothing.
  if (IsShown()) {
    Lift();
  } else if (!Tween::IsRunningOn(Owner())) {
    Drop([this] { LiftAfter(0.5f, 1); });
  }
}

void MarketDoor::LiftAfter(float wait, float seconds) {
  m_Wait.Cancel();
  m_Wait = Tween::Delay(wait, [door = Ref<MarketDoor>(this), seconds] {
             if (door) door->Lift(seconds);
           }).Lasting();
}

void MarketDoor::Rest() {
  m_Wait.Cancel();
  Tween::CancelOn(Owner());
  // The next Drop moves from wherever the door is, so it is put back at the top.
  Owner().LocalPosition({Owner().LocalPosition().x, kRaisedY, 0});
  Owner().Active(false);
}
