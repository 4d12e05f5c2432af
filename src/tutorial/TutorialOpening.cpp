// The street scene that opens a new player's game: Mako walks into two Cragside thugs, who beat him down until Vedan
// comes along; the thugs leave, and the two friends walk off to the right. Nobody fights for real and nothing the
// player does can steer it: the actors only move by tweens, and each beat starts the next when it ends or after a
// wait. Times are those of game speed 1; the waits that run on the game's clock are marked scaled.
#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using engine::Skeleton;
using engine::Tween;

// The hero records of the cast.
constexpr int kVedan = 1;
constexpr int kFriend = 3;
constexpr int kThugLeader = 86;
constexpr int kThug = 77;

constexpr bool kLoop = true;
// Mirrored figures face left: the thugs come in from x 11 mirrored and lose it when they walk off
// to x 19. Mako and Vedan walk to the right unmirrored.
constexpr bool kMirrored = true;
constexpr bool kScaled = true;
constexpr float kEndFadeSeconds = 5;

constexpr std::string_view kLine = "오프닝연출대사";

std::string Line(int number) {
  return std::string(kLine) + std::to_string(number);
}

// Dereferences the actor untested, so the callers first check that Actor found one.
engine::Object& Body(const Ref<Skeleton>& actor) {
  return actor->Owner();
}

}  // namespace

// Flow 0 builds the scene and starts its first beat, flow 1 hands over to the text pop-ups, and
// any other value does no more than hide the HUD.
void CGUI_TutorialWin::ProgressOpening() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->MemWin->Active(false);
  if (TutorialTextFlow == 1) return PlayNextTextPopUp();
  if (TutorialTextFlow == 0) SetUpOpening();
}

// Starts the wait and returns at once, so waits started by one beat count from the same moment:
// 3.5 and 4.5 seconds end one second apart. At game speed 2 a scaled wait of 3.5 seconds is over
// after 1.75 real ones.
void CGUI_TutorialWin::OpeningAfter(float seconds, void (CGUI_TutorialWin::*beat)(), bool scaled) {
  Tween::Delay(MemWin, seconds, Action(this, beat)).RealTime(!scaled);
}

// Walks run on real time, even after a scaled wait. Without its actor the walk never starts and
// its callback is never called, so a chain of beats that hangs on it stops there.
void CGUI_TutorialWin::OpeningWalk(const std::string& role, Vec3 to, float seconds, Action then) {
  if (const auto actor = Actor(role)) Tween::MoveLocal(Body(actor), to, seconds).RealTime().Then(std::move(then));
}

void CGUI_TutorialWin::OpeningWalkX(const std::string& role, float x, float seconds, Action then) {
  if (const auto actor = Actor(role)) Tween::MoveLocalX(Body(actor), x, seconds).RealTime().Then(std::move(then));
}

// Says nothing when the actor or its FSMObject is missing. The scene goes on regardless, because
// the beats are timed by their own waits and walks and not by the text.
void CGUI_TutorialWin::OpeningSay(const std::string& role, const std::string& key, float seconds) {
  const auto actor = Actor(role);
  const Ref<FSMObject> unit = actor ? Body(actor).Get<FSMObject>() : nullptr;
  if (unit) PlayerMgr::Inst().CreateTutorialText(*unit, key, seconds);
}

void CGUI_TutorialWin::SetUpOpening() {
  SoundMgr::Inst().PlayTutorial();
  SettingTutorialDoorActive(true);
  if (const auto bottom = Window<CGUI_BottomWin>()) {
    bottom->ChangeWindowPotion(CGUI_BottomWin::kHeroTab);
    bottom->SettingTutorialCover(true);
    bottom->SettingAllToggleOff();
  }
  SettingTextCheckBtnOnOff(false);

  // Later beats look the actors up again by these names. Vedan waits at x -1 until
  // OpeningVedanArrives moves him.
  m_Name_Vedan = CreateObject(kVedan, {-1, 0, 0}, 1);
  m_Name_Friend = CreateObject(kFriend, {-1, 0.5f, 0}, 1);
  m_Name_ThugLeader = CreateObject(kThugLeader, {11, 0.5f, 0}, 1);
  m_Name_Thug1 = CreateObject(kThug, {11, 0, 0}, 1);
  SortLayer();

  for (const std::string* thug : {&m_Name_ThugLeader, &m_Name_Thug1}) {
    SetAnimation(Actor(*thug), "idle", kLoop);
    SetAnimationDirection(Actor(*thug), kMirrored);
  }
  const auto mako = Actor(m_Name_Friend);
  SetAnimation(mako, "walk", kLoop);
  SetAnimationDirection(mako, !kMirrored);
  OpeningWalkX(m_Name_Friend, 6, 4, {this, &CGUI_TutorialWin::OpeningFriendArrives});
}

void CGUI_TutorialWin::OpeningFriendArrives() {
  SetAnimation(Actor(m_Name_Friend), "idle", kLoop);
  OpeningSay(m_Name_Friend, Line(1), 3);
  // The wait runs from the start of the line, which is given 3 seconds, so the thugs set off while
  // it is still up.
  OpeningAfter(2.5f, &CGUI_TutorialWin::OpeningThugsApproach);
}

void CGUI_TutorialWin::OpeningThugsApproach() {
  for (const std::string* thug : {&m_Name_ThugLeader, &m_Name_Thug1}) {
    SetAnimation(Actor(*thug), "walk", kLoop);
    SetAnimationDirection(Actor(*thug), kMirrored);
  }
  OpeningWalkX(m_Name_ThugLeader, 8, 2);
  // Both walks take 2 seconds, but just one carries the next beat; on both it would run twice.
  OpeningWalkX(m_Name_Thug1, 8, 2, {this, &CGUI_TutorialWin::OpeningThugsThreaten});
}

void CGUI_TutorialWin::OpeningThugsThreaten() {
  for (const std::string* thug : {&m_Name_ThugLeader, &m_Name_Thug1}) {
    SetAnimation(Actor(*thug), "idle", kLoop);
    SetAnimationDirection(Actor(*thug), kMirrored);
  }
  OpeningSay(m_Name_ThugLeader, Line(2), 3);
  OpeningAfter(3.5f, &CGUI_TutorialWin::OpeningFriendPleads, kScaled);
  OpeningAfter(4.5f, &CGUI_TutorialWin::OpeningThugsCloseIn, kScaled);
}

void CGUI_TutorialWin::OpeningFriendPleads() {
  OpeningSay(m_Name_Friend, Line(3), 2);
}

// The thug slips behind Mako while the leader steps up to his face.
void CGUI_TutorialWin::OpeningThugsCloseIn() {
  for (const std::string* thug : {&m_Name_Thug1, &m_Name_ThugLeader}) {
    SetAnimation(Actor(*thug), "walk", kLoop);
    SetAnimationDirection(Actor(*thug), kMirrored);
  }
  // The thug passes Mako, who stands at x 6, and the end of this one-second walk sets off the
  // beating. The leader needs a quarter of a second for his half step and idles for the rest.
  OpeningWalk(m_Name_Thug1, {4.5f, 0.5f, 0}, 1, {this, &CGUI_TutorialWin::OpeningBeating});
  // The walk ends in a later frame, so the lambda keeps the window in a Ref and tests it before
  // use.
  OpeningWalkX(m_Name_ThugLeader, 7.5f, 0.25f, [self = Ref<CGUI_TutorialWin>(this)] {
    if (!self) return;
    self->SetAnimation(self->Actor(self->m_Name_ThugLeader), "idle", kLoop);
    self->SetAnimationDirection(self->Actor(self->m_Name_ThugLeader), kMirrored);
  });
}

// The leader lays into Mako at twice his pace; each of his blows makes Mako reel.
void CGUI_TutorialWin::OpeningBeating() {
  const Ref<CGUI_TutorialWin> self = this;
  const auto thug = Actor(m_Name_Thug1);
  SetAnimation(thug, "idle", kLoop);
  SetAnimationDirection(thug, !kMirrored);
  if (thug) {
    thug->OnComplete([self](const std::string& finished) {
      if (self) self->ChangeAnimationThug(finished);
    });
    thug->OnEvent([self](const std::string& event) {
      if (self) self->EffectFriend(event);
    });
  }

  const auto leader = Actor(m_Name_ThugLeader);
  SetAnimation(leader, "attack", kLoop);
  SetAnimationDirection(leader, kMirrored);
  // OpeningFriendFalls puts this back to 1; otherwise the leader would idle at double pace.
  SetAnimationTimeScale(leader, 2);
  if (leader) {
    leader->OnComplete([self](const std::string& finished) {
      if (self) self->ChangeAnimationThugLeader(finished);
    });
    leader->OnEvent([self](const std::string& event) {
      if (self) self->EffectFriend(event);
    });
  }
  OpeningAfter(2.5f, &CGUI_TutorialWin::OpeningFriendFalls);
}

void CGUI_TutorialWin::OpeningFriendFalls() {
  const auto thug = Actor(m_Name_Thug1);
  SetAnimation(thug, "idle", kLoop);
  SetAnimationDirection(thug, !kMirrored);
  const auto leader = Actor(m_Name_ThugLeader);
  SetAnimation(leader, "idle", kLoop);
  SetAnimationDirection(leader, kMirrored);
  SetAnimationTimeScale(leader, 1);

  const auto mako = Actor(m_Name_Friend);
  // Played once: he has to stay down until OpeningFriendGetsUp puts "exhaust" in its place.
  SetAnimation(mako, "die", !kLoop);
  SetAnimationDirection(mako, !kMirrored);
  SoundMgr::Inst().PlayOneShot(SoundType::tutorial_hit_2);
  if (mako) Tween::MoveLocal(Body(mako), {4, 0.5f, 0}, 0.5f).Using(engine::Ease::InOutQuad);

  // All four waits count from the fall. At game speed 1 Vedan sets off at 1 second and speaks at
  // 2, after his walk; the leader answers at 4.5, the thug at 7, and both leave at 9.5. A new
  // length for one wait does not move the others.
  OpeningAfter(1, &CGUI_TutorialWin::OpeningVedanArrives);
  OpeningAfter(4.5f, &CGUI_TutorialWin::OpeningLeaderSneers);
  OpeningAfter(7, &CGUI_TutorialWin::OpeningThugRemembersTheBus);
  OpeningAfter(9.5f, &CGUI_TutorialWin::OpeningThugsLeave, kScaled);
}

void CGUI_TutorialWin::OpeningVedanArrives() {
  OpeningWalkX(m_Name_Vedan, 1, 1, {this, &CGUI_TutorialWin::OpeningVedanSpeaks});
}

void CGUI_TutorialWin::OpeningVedanSpeaks() {
  const auto vedan = Actor(m_Name_Vedan);
  SetAnimation(vedan, "idle", kLoop);
  SetAnimationDirection(vedan, !kMirrored);
  OpeningSay(m_Name_Vedan, Line(4), 3);
  // The thug had been facing Mako and now turns left towards Vedan, who stands at x 1.
  const auto thug = Actor(m_Name_Thug1);
  SetAnimation(thug, "idle", kLoop);
  SetAnimationDirection(thug, kMirrored);
}

void CGUI_TutorialWin::OpeningLeaderSneers() {
  OpeningSay(m_Name_ThugLeader, Line(5), 2);
}

void CGUI_TutorialWin::OpeningThugRemembersTheBus() {
  OpeningSay(m_Name_Thug1, Line(6), 2);
}

void CGUI_TutorialWin::OpeningThugsLeave() {
  for (const std::string* thug : {&m_Name_ThugLeader, &m_Name_Thug1}) {
    const auto actor = Actor(*thug);
    SetAnimation(actor, "walk", kLoop);
    SetAnimationDirection(actor, !kMirrored);
    SetAnimationTimeScale(actor, 2);
  }
  // Both cover 11.5 units in 2 seconds, the leader from 7.5 and the thug from 4.5, so they stay 3
  // apart.
  OpeningWalkX(m_Name_ThugLeader, 19, 2);
  OpeningWalkX(m_Name_Thug1, 16, 2, {this, &CGUI_TutorialWin::OpeningVedanGoesToFriend});
  // These waits run beside the chain that the thug's walk starts. At game speed 1 Vedan reaches
  // Mako after 3 seconds, Mako gets up at 5 and Vedan speaks again at 6.5. The 8 seconds must stay
  // longer than that, or Vedan walks off before he has helped.
  OpeningAfter(8, &CGUI_TutorialWin::OpeningWalkOff, kScaled);
  OpeningAfter(8.5f, &CGUI_TutorialWin::OpeningFriendFollows, kScaled);
}

void CGUI_TutorialWin::OpeningVedanGoesToFriend() {
  const auto vedan = Actor(m_Name_Vedan);
  SetAnimation(vedan, "walk", kLoop);
  SetAnimationDirection(vedan, !kMirrored);
  OpeningWalk(m_Name_Vedan, {2.5f, 0.25f, 0}, 1, {this, &CGUI_TutorialWin::OpeningVedanHelps});
}

void CGUI_TutorialWin::OpeningVedanHelps() {
  const auto vedan = Actor(m_Name_Vedan);
  SetAnimation(vedan, "idle", kLoop);
  SetAnimationDirection(vedan, !kMirrored);
  OpeningSay(m_Name_Vedan, Line(7), 3);
  OpeningAfter(2, &CGUI_TutorialWin::OpeningFriendGetsUp, kScaled);
  OpeningAfter(3.5f, &CGUI_TutorialWin::OpeningVedanOffersAHand, kScaled);
}

void CGUI_TutorialWin::OpeningFriendGetsUp() {
  const auto mako = Actor(m_Name_Friend);
  SetAnimation(mako, "exhaust", kLoop);
  SetAnimationDirection(mako, !kMirrored);
}

void CGUI_TutorialWin::OpeningVedanOffersAHand() {
  OpeningSay(m_Name_Vedan, Line(8), 2);
}

void CGUI_TutorialWin::OpeningWalkOff() {
  OpeningSay(m_Name_Friend, Line(9), 2);
  const auto vedan = Actor(m_Name_Vedan);
  SetAnimation(vedan, "walk", kLoop);
  SetAnimationDirection(vedan, !kMirrored);
  // This is 13.5 units in 1.5 seconds. Mako later covers the same distance in the same time, so he
  // trails by his half-second delay.
  OpeningWalkX(m_Name_Vedan, 16, 1.5f);
}

void CGUI_TutorialWin::OpeningFriendFollows() {
  const auto mako = Actor(m_Name_Friend);
  SetAnimation(mako, "walk", kLoop);
  SetAnimationDirection(mako, !kMirrored);
  OpeningWalkX(m_Name_Friend, 17.5f, 1.5f, {this, &CGUI_TutorialWin::EndOpening});
}

// The screen fades to the first stage of the real game, and the skill lesson comes next.
void CGUI_TutorialWin::EndOpening() {
  ActivateFade(kEndFadeSeconds);
  // The next lesson counts its own steps, and ProgressSkill opens only at flow 0.
  TutorialTextFlow = 0;
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Skill;
  NetworkManager::Inst().RequestTutorialDone(TutorialStep::FirstPart);
  SettingTextCheckBtnOnOff(true);
  for (const auto& [key, actor] : m_dictAnim) {
    if (actor) actor->Owner().Destroy();
  }
}
