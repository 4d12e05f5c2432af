// The HUD's speed button, which also keeps the engine's time scale in step with the player's boosts.
#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "base/Format.h"
#include "core/Constant.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/BoostOffer.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using enum GameSpeedState;

struct Speed {
  // What the engine runs at, whereas `advertised` is the number shown to the player; the two are
  // set separately.
  float timeScale;
  float advertised;
};

Speed SpeedOf(GameSpeedState state) {
  if (state == ThreeX) return {Constant::TripleGameSpeed, 3};
  if (state == On) return {Constant::DoubleGameSpeed, 2};
  // Off, and any state not named above, runs at the default speed.
  return {Constant::DefaultGameSpeed, 1};
}

// "X3.6"
std::string MultiplierText(const PlayerMgr& player) {
  const float base = SpeedOf(player.NowSpeedState).advertised;
  // The bonus is a fraction of the base: 3 with a bonus of 0.2 gives 3 + 0.6.
  return Format("X{0}", base + base * player.Hero_IncreaseGameSpeed);
}

// "X3 1H 5M", "X3 45M", "X3 20S"
std::string BoostText(const PlayerMgr& player, TimeSpan left) {
  const std::string multiplier = MultiplierText(player);
  // Days are folded into the hours, so 1 day, 2 hours and 5 minutes reads "26H 5M".
  const int hours = left.Days() * 24 + left.Hours();
  if (hours >= 1) return Format("{0} {1}H {2}M", multiplier, hours, left.Minutes());
  if (left.Minutes() >= 1) return Format("{0} {1}M", multiplier, left.Minutes());
  return Format("{0} {1}S", multiplier, left.Seconds());
}

bool LessonHoldsSpeed() {
  using enum TutorialPhase;
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  return phase == Tutorial_Opening || phase == Tutorial_Skill || phase == Tutorial_GiveHero ||
         phase == Tutorial_ReinforceHero;
}

// A boost keeps running down while it is switched off.
void OnClickSpeed() {
  // During these lessons a press does nothing at all, not even switch a boost off.
  if (LessonHoldsSpeed()) return;
  PlayerMgr& player = PlayerMgr::Inst();
  // A press while any boost is on switches it off. Otherwise the triple speed is tried before the
  // double one, each only if its end still lies after GameTime, and the shop offer comes up when
  // neither has time left.
  if (player.NowSpeedState != Off) {
    player.NowSpeedState = Off;
    player.NowTimeScale = Constant::DefaultGameSpeed;
    // Sets the bare speed at once; the next SetGameSpeedUI adds the heroes' bonus.
    engine::Time::Scale(player.NowTimeScale);
  } else if (player.GameSpeedTime3X > player.GameTime) {
    player.RewardTime(Constant::TripleGameSpeed, false);
  } else if (player.GameSpeedTime() > player.GameTime) {
    player.RewardTime(Constant::DoubleGameSpeed, false);
  } else {
    OfferShopBoosts();
  }
}

}  // namespace

void CGUI_MainUIWin::InitSpeedControl() {
  // The order matters: SetGameSpeedUI shows the first button while the speed is off and the second
  // otherwise. Both share one handler, which goes by the state and not by the button.
  MultiplySpeedToggle = {OnClick("MultiplySpeed_Off", OnClickSpeed), OnClick("MultiplySpeed_On", OnClickSpeed)};
  XTimeLabel = Find<engine::Label>("XTimeLabel");
  OnClick("BuySpeedTemp", [] { PlayerMgr::Inst().RewardTime(Constant::DoubleGameSpeed, false); });
}

void CGUI_MainUIWin::SetGameSpeedUI() {
  PlayerMgr& player = PlayerMgr::Inst();
  const float scale = SpeedOf(player.NowSpeedState).timeScale;
  // NowTimeScale holds the speed without the heroes' bonus, which goes only to the engine.
  player.NowTimeScale = scale;
  // A scale of 2 with a bonus of 0.25 runs at 2.5. A negative bonus counts as none here.
  engine::Time::Scale(scale + scale * std::max(player.Hero_IncreaseGameSpeed, 0.f));
  MultiplySpeedToggle[0]->Active(player.NowSpeedState == Off);
  MultiplySpeedToggle[1]->Active(player.NowSpeedState != Off);
}

void CGUI_MainUIWin::XTimeUpdate() {
  PlayerMgr& player = PlayerMgr::Inst();
  // While the event flag is set, the event alone decides the speed, so a press that switches it
  // off lasts only until the next call.
  if (player.IsGameSpeedFullOpen) return UpdateSpeedEvent();

  const GameSpeedState state = player.NowSpeedState;
  const DateTime end = state == ThreeX ? player.GameSpeedTime3X : player.GameSpeedTime();
  if (state != Off && end > player.GameTime) {
    XTimeLabel->Text(BoostText(player, end - player.GameTime));
  } else if (state == ThreeX) {
    // An expired triple boost steps down to the double one first. The next call then checks the
    // double boost's own end time, and either shows what is left of it or switches to Off.
    player.NowSpeedState = On;
    return;
  } else {
    player.NowSpeedState = Off;
    XTimeLabel->Text(MultiplierText(player));
  }
  SetGameSpeedUI();
}

void CGUI_MainUIWin::UpdateSpeedEvent() {
  PlayerMgr& player = PlayerMgr::Inst();
  EventManager& events = EventManager::Inst();
  const EventManager::strEvent* event = events.Find(EventManager::GameSpeedOpen);
  if (!event) return;

  const TimeSpan left = event->endPeriod - player.GameTime;
  if (left <= TimeSpan()) {
    // The flag must be cleared along with the event, as it is what sends XTimeUpdate here. The
    // state stays ThreeX, and the next call checks it against the bought time.
    events.EndEvent(EventManager::GameSpeedOpen);
    events.dictEvent.erase(EventManager::GameSpeedOpen);
    player.IsGameSpeedFullOpen = false;
    // No remaining time has -1 seconds, so the first call of a later event counts as a new second.
    remembersec = -1;
    return;
  }

  // Bought time stands still while the event gives the same for nothing.
  if (left.Seconds() != remembersec) {
    // This runs more than once a second, so the end is moved only when the seconds change. If 10
    // seconds were left at 12:00:00, the end moves from 12:00:10 to 12:00:11 by 12:00:01, and 10
    // are still left.
    remembersec = left.Seconds();
    player.GameSpeedTime3X = player.GameSpeedTime3X.AddSeconds(1);
  }
  player.NowSpeedState = ThreeX;
  XTimeLabel->Text("Event " + BoostText(player, left));
  SetGameSpeedUI();
}
