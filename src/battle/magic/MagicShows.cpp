/*
 * Stages the show of each magic and times its hits to the pictures. Play picks the show by number.
 * A show starts sounds, effects and tweens, and has the cast either hit in passes alongside them
 * or sweep the field at a given moment. The delayed steps hold copies of the cast, and several ask
 * whether the stage has changed before they go on. ChargeBikes and RainBombs need no cast, so they
 * can run as mere pictures.
 */
#include "battle/magic/MagicShows.h"

#include <array>

#include "app/ResourcesMgr.h"
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "battle/FSMObject.h"
#include "battle/magic/MagicCast.h"
#include "battle/magic/MagicOverlay.h"
#include "core/Constant.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/Effects.h"

namespace magic {
namespace {

using engine::Object;
using engine::Skeleton;
using engine::Tween;

constexpr int kRiders = 3;
constexpr int kFireColumns = 7;
// BombCarpet also divides its damage by this number.
constexpr int kBombs = 10;
constexpr float kCrossing = 18;  // the way of a rider or the tornado

// Where the latest rain's bombs come down. When both sides of a duel cast it, theirs land together.
struct BombTargets : SingleTon<BombTargets> {
  std::array<Vec3, kBombs> BombEndPosition;
};

MagicOverlay& Overlay() {
  return MagicOverlay::Inst();
}

float CameraX() {
  return CameraMgr::Inst().WorldCamera->Owner().Position().x;
}

void Sound(SoundType sound) {
  SoundMgr::Inst().PlayOneShot(sound);
}

void Crash() {
  Sound(SoundType::skill_car_end);
  CameraMgr::Inst().ShakeCamera(1, 0.3f);
}

void BreakProps() {
  PlayerMgr::Inst().FieldObjHit();
}

void SendRider(int lane, float cameraX, bool inLanes) {
  const auto k = static_cast<float>(lane);
  // Each lane starts 1.5 further back and 0.5 higher than the one before: lane 0 at 4 behind the
  // camera and -0.5 high, lane 2 at 7 behind and 0.5 high.
  const Vec3 start{cameraX - 4 - 1.5f * k, 0.5f * k - 0.5f, 0};
  const Ref<Object> rider = ShowEffect("skill_bike_obj", start, "walk");
  const Ref<Skeleton> skeleton = rider ? rider->GetBelow<Skeleton>() : nullptr;
  if (!skeleton) return HideEffect(rider);
  skeleton->Skin(ToText(lane));
  // The orders are 99, 51 and 3, so a lower lane is drawn over the ones behind it.
  if (inLanes) skeleton->SortingOrder(99 - 48 * lane);
  Tween::MoveX(rider, start.x + kCrossing, 1.5f).RealTime().Then([rider] { HideEffect(rider); });
  Tween::Delay(rider, 0.1f, [skeleton] { skeleton->Animation("attack"); }).RealTime();
}

void BikeCharge(const MagicCast& cast) {
  const auto hit = [cast] {
    BreakProps();
    Sound(SoundType::skill_bike_end);
    cast.Start({.Seconds = 1.5f, .Charges = true, .OnStageChange = [] { Overlay().HideBikes(); }});
  };
  // The riders appear after 0.5 seconds and the hits begin 0.2 seconds later. At normal game speed
  // they last from 0.7 to 2.2 seconds, and the bikes cross the glass from 1.6 on.
  ChargeBikes(cast.ByPlayer(), [hit] { Tween::Delay(0.2f, hit).RealTime(); });
  Tween::Delay(1.6f, [cast] {
    if (!cast.StageChanged()) Overlay().RideAcross();
  }).RealTime();
}

void WreckCar(const MagicCast& cast, Ref<Object> car) {
  // The stage may have changed while the car was on its way, and then nothing is struck.
  if (cast.StageChanged()) return HideEffect(car);
  if (car) car->Find("Particle_Explosion")->Active(true);
  Crash();
  Overlay().ShowCrack();
  BreakProps();
  cast.Sweep(cast.Damage());
  if (car) car->Require<Skeleton>()->Animation("end");
  // The wreck and the crack go together after a second. This also runs without a car, as the crack
  // has to go in any case.
  Tween::Delay(1, [car] {
    HideEffect(car);
    Overlay().HideCrack();
  });
}

void CrashCar(const MagicCast& cast) {
  constexpr float kDrive = 0.5f;
  Sound(SoundType::skill_car_start);
  const Vec3 CarStartPosition{CameraX() - 4, 5, 0};
  // The car comes down from the upper left and stops at height 0 in the middle of the camera's
  // view.
  const Vec3 CarEndPosition = CarStartPosition + Vec3{4, -5, 0};
  const Ref<Object> car = ShowEffect("skill_car_obj", CarStartPosition, "start");
  const auto arrive = [cast, car] { WreckCar(cast, car); };
  // Without its car, the crash comes all the same.
  if (!car) return void(Tween::Delay(kDrive, arrive));
  // The explosion stays hidden during the drive, until WreckCar switches it on.
  HideEffect(car->Find("Particle_Explosion"));
  Tween::Move(car, CarEndPosition, kDrive).Then(arrive);
}

void Ice(const MagicCast& cast) {
  // Serves both the normal end and a change of stage, so it may run more than once.
  const Action thaw = [] { Overlay().ShowIce(false); };
  Sound(SoundType::skill_ice);
  Overlay().ShowIce(true);
  BreakProps();
  // The player's hits follow game time, as the thaw below does. An opponent's follow real time.
  cast.Start({.Seconds = 3, .RealTime = !cast.ByPlayer(), .OnStageChange = thaw});
  Tween::Delay(3, thaw);
}

void Scorch(FSMObject& unit) {
  FlashEffect("effect_boom", unit.HitMarker().Position(), "captured", 1);
}

void Fire(const MagicCast& cast) {
  constexpr float kInterval = 0.125f;
  // The columns stand 1.3 apart, from 2 left of the camera's centre to 5.8 right of it. Each step
  // copies its place, because the loop moves on before the step runs.
  Vec3 place{CameraX() - 2, 3, 0};
  for (int k = 0; k < kFireColumns; ++k, place.x += 1.3f) {
    Tween::Delay(kInterval * static_cast<float>(k), [cast, place] {
      if (cast.StageChanged()) return;
      Sound(SoundType::skill_fire);
      if (const auto column = FlashEffect("effect_fireskill", place, {}, 1)) column->LocalScale(2.5f);
    });
  }
  // The flames on the glass follow after 7 * 0.125 = 0.875 seconds, one interval after the last
  // column.
  Tween::Delay(kInterval * kFireColumns, [cast] {
    if (!cast.StageChanged()) Overlay().RaiseFlames();
  });
  BreakProps();
  // Scorch hangs on the debuff, so a magic whose kind is Attack would show no blast on the units.
  cast.Start({.Seconds = 1, .OnDebuff = Scorch});
}

void Tornado(const MagicCast& cast) {
  Overlay().ShowWind(true);
  BreakProps();
  Sound(SoundType::skill_tornado);
  // The debuff is offered again at each pass, so a unit that stays in the storm gets it back when
  // it runs out.
  cast.Start({.Seconds = 2, .When = HitPass::Debuff::EveryPass});

  const Vec3 start{CameraX() - 6, -1, 0};
  const Ref<Object> tornado = ShowEffect("effect_tornado", start);
  const auto calm = [tornado] {
    HideEffect(tornado);
    Overlay().ShowWind(false);
  };
  // The wind on the glass has to die down even when there is no tornado to wait for.
  if (!tornado) return void(Tween::Delay(2, calm).RealTime());
  tornado->LocalScale(0.35f);
  Tween::MoveX(tornado, start.x + kCrossing, 2).RealTime().Then(calm);
}

std::array<Vec3, kBombs> BombStarts(const BombRain& rain) {
  std::array<Vec3, kBombs> starts;
  // The ten places lie one apart, from 8 left of the camera to 1 right of it.
  for (float x = CameraX() - 8; Vec3 & start : starts) start = {x++, rain.Height, 0};
  // Only places below `Shuffled` are swapped. BombCarpet passes 9, so its last bomb keeps the
  // place furthest to the right.
  for (int swaps = 0; swaps < 1000; ++swaps) {
    const int a = Constant::staticRandom.Next(0, rain.Shuffled);
    const int b = Constant::staticRandom.Next(0, rain.Shuffled);
    std::swap(starts.at(a), starts.at(b));
  }
  return starts;
}

void DropBomb(Ref<Object> bomb, int k, const BombRain& rain) {
  constexpr float kFall = 0.6f;
  // The target is read when the bomb begins to fall, not when the rain was ordered.
  const Vec3 end = BombTargets::Inst().BombEndPosition[k];
  // OnLanding is copied because `rain` is a reference, which need not last until the bomb lands.
  const auto land = [bomb, k, end, landed = rain.OnLanding] {
    Crash();
    FlashEffect("Bomb_Explosion", end + Vec3{0, 1.75f, 0}, {}, 0.8f);
    HideEffect(bomb);
    if (landed) landed(k);
  };
  // Without its bomb, a place is still struck.
  if (!bomb) return void(Tween::Delay(kFall, land).RealTime(rain.RealTime));
  Tween::Move(bomb, end, kFall).RealTime(rain.RealTime).Then(land);
}

// It never asks for the stage: bombs that are in the air when a battle ends fall on the next.
void BombCarpet(const MagicCast& cast) {
  // Every bomb sweeps the whole field with a tenth of the damage: 1000 becomes ten blows of 100.
  // The first to land breaks the props and the last brings on the big bomb.
  RainBombs({.Height = 6, .Shuffled = kBombs - 1, .OnLanding = [cast](int k) {
               if (k == 0) BreakProps();
               cast.Sweep(cast.Damage() / kBombs);
               if (k == kBombs - 1) Overlay().DropBigBomb();
             }});
}

// `home` is the mouse's twin in the template: a run that was cancelled has left the mouse itself anywhere.
void RunMouse(Ref<Object> mouse, const Object& home, float seconds, Action onArrival = {}) {
  Skeleton& skeleton = *mouse->Require<Skeleton>();
  skeleton.Restart("walk", /*loop=*/true);
  skeleton.FlipX = true;
  // Evens out the game's speed: at a time scale of 2 the animation runs at 1.
  skeleton.Speed = 2 / PlayerMgr::Inst().NowTimeScale;

  const Vec3 start = home.LocalPosition();
  mouse->LocalPosition(start);
  Tween::MoveX(mouse, start.x + 24, seconds).Then([mouse, start, onArrival] {
    // The call comes before the jump back, so the big mouse's pack is already hidden when the
    // mouse returns to its start.
    onArrival();
    mouse->LocalPosition(start);
  });
}

void RunMice(Ref<Object> pack, const Object& pattern) {
  // The big mouse arrives after 3 seconds and hides the whole pack with it, including small ones
  // that are still running.
  RunMouse(pack->Find("Mouse_Big"), *pattern.Find("Mouse_Big"), 3, [pack] { HideEffect(pack); });
  for (Object* mouse : pack->Find("Mouse_Small")->ChildView()) {
    // Gives between 2.5 and 3.5 seconds, so that the small mice spread out.
    const float seconds = static_cast<float>(Constant::staticRandom.Next(250, 351)) * 0.01f;
    // Twins are matched by their place among the children, so pack and template must keep the same
    // order.
    RunMouse(mouse, *pattern.Find("Mouse_Small")->Child(mouse->SiblingIndex()), seconds);
  }
}

void Mice(const MagicCast& cast) {
  BreakProps();
  const Ref<Object> pack = ShowEffect("skill_mouse", {CameraX() - 9, 0, 0});
  if (pack) RunMice(pack, *ResourcesMgr::Inst().GetObject("skill_mouse"));
  Sound(SoundType::skill_mouse);
  // The debuff lasts three seconds here, whatever duration the magic's own record gives.
  cast.Start({.Seconds = 3, .When = HitPass::Debuff::AfterDamage, .DebuffSeconds = 3});
}

}  // namespace

void ChargeBikes(bool inLanes, Action onAppear) {
  Sound(SoundType::skill_bike_start);
  // The camera's place is taken now, so the riders start from where it stood at the call even if
  // it moves in the meantime. `onAppear` runs once, after all the riders are sent.
  Tween::Delay(0.5f, [cameraX = CameraX(), inLanes, onAppear] {
    for (int lane = 0; lane < kRiders; ++lane) SendRider(lane, cameraX, inLanes);
    onAppear();
  });
}

void RainBombs(const BombRain& rain) {
  Sound(SoundType::skill_bomb_throw);
  const auto starts = BombStarts(rain);
  for (int k = 0; k < kBombs; ++k) {
    // Bombs fall at a slant: each lands 3.4 to the right of its start, at a height of -1.
    BombTargets::Inst().BombEndPosition[k] = {starts[k].x + 3.4f, -1, 0};
    const Ref<Object> bomb = ShowEffect("skill_bomb_obj", starts[k], "animation");
    // The bombs let go one after another: the last waits 9 * 0.085 = 0.765 seconds and lands 0.6
    // seconds later. The step copies `rain`, since it runs after this call has returned.
    Tween::Delay(bomb, 0.085f * static_cast<float>(k), [bomb, k, rain] {
      DropBomb(bomb, k, rain);
    }).RealTime(rain.RealTime);
  }
}

// A number that matches no magic does nothing. Boosts and shields play just a sound here, as their
// pictures come with the buff.
void Play(int number, const MagicCast& cast) {
  using enum MagicType;
  switch (static_cast<MagicType>(number)) {
    case Magic_Bike:
      return BikeCharge(cast);
    case Magic_Car:
      return CrashCar(cast);
    case Magic_Ice:
      return Ice(cast);
    case Magic_Fire:
      return Fire(cast);
    case Magic_Tornado:
      return Tornado(cast);
    case Magic_Bomb:
      return BombCarpet(cast);
    case Magic_Mouse:
      return Mice(cast);
    case Magic_Defense:
      cast.Boost();
      return Sound(SoundType::skill_shield);
    case Magic_Heal:
      cast.Boost();
      return Sound(SoundType::skill_defense);
    case Magic_Shield_Physic:
    case Magic_Shield_Magic:
    case Magic_Shield_All:
      cast.Shield();
      return Sound(SoundType::skill_field);
    default:
      return;
  }
}

}  // namespace magic
