/*
 * Builds the game scene and steps it. Initialize starts the managers, registers the windows,
 * restores stored settings, sends the first requests and then enters the tutorial or the player's
 * stage. The order matters, since later steps use windows and managers that earlier ones set up.
 * After that, Update runs the windows first and then the player, camera and battle managers. The
 * intro fade runs alongside and ends in a callback that depends on the tutorial phase chosen in
 * the meantime.
 */
#include "app/CFrameGame.h"

#include "app/CGUI_NetLoadingWin.h"
#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/GameWindows.h"
#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "battle/BattleMgr.h"
#include "core/Debug.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"
#include "net/NetworkManager.h"
#include "player/AdventureManager.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/MissilePool.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using enum TutorialPhase;

template <class Manager>
bool Start(std::string_view name) {
  // The name serves only the log, which tells which manager stopped the start.
  if (Manager::Inst().Initialize()) return true;
  Log::Error(Format("{0} Initialize Fail ..", name));
  return false;
}

bool StartManagers() {
  ObjectPooling::Inst().Initialize();
  MissilePool::Inst().Initialize();
  // The order is fixed, and && stops at the first failure: if StageMgr fails, BattleMgr,
  // EventManager and AdventureManager are not started.
  return Start<CameraMgr>("CameraMgr") && Start<StageMgr>("StageMgr") && Start<BattleMgr>("BattleMgr") &&
         Start<EventManager>("EventManager") && Start<AdventureManager>("AdventureManager");
}

void ChooseLanguage() {
  // The device's language is stored only when no code is there yet, so a stored choice wins on
  // later starts.
  if (!engine::Secure().Has("LanguageCode")) engine::Secure().Set("LanguageCode", LanguageM::DeviceCode());
  engine::SetLanguage(engine::Secure().Text("LanguageCode"));
}

// The double speed needs no restoring: it lasts until its video is offered again, and that time is stored.
void RestoreSpeedBoost(PlayerMgr& player) {
  // The setting holds minutes from now: 20 puts the end 20 minutes after GameTime, and a negative
  // value counts as 0.
  player.GameSpeedTime3X = player.GameTime.AddMinutes(std::max(0, engine::Secure().Int("GameSpeedTime3X")));
}

void PrepareMessageBox(PlayerMgr& player) {
  player.SetPopupAndOpen("상점", LanguageM::GetTextValue("광고시청안내"), {&player, &PlayerMgr::ClosePopup}, nullptr,
                         true);
  player.ClosePopup();
}

// Where the tutorial goes on, after the last step that the server has recorded.
TutorialPhase PhaseAfter(int rewardStep, bool reborn) {
  switch (rewardStep) {
    case TutorialStep::FirstPart:
      return Tutorial_Skill;
    case TutorialStep::Skill:
      return Tutorial_GiveHero;
    case TutorialStep::GiveHero:
      return Tutorial_ReinforceHero;
    case TutorialStep::Reinforce:
      // A player who has already been reborn has no need of the rebirth lesson, so step Reinforce
      // leads straight to the end.
      return reborn ? Tutorial_End : Tutorial_Rebirth;
    case TutorialStep::Evolve:
      return Tutorial_End;
    default:
      // Any other step, such as none recorded yet, starts the opening, unless a rebirth shows that
      // the player is past it.
      return reborn ? Tutorial_Medal : Tutorial_Opening;
  }
}

// These lessons begin on the hero tab with the tutorial window open, and they hold back the
// attendance check after the fade.
bool IsEarlyLesson(TutorialPhase phase) {
  return phase == Tutorial_Skill || phase == Tutorial_GiveHero || phase == Tutorial_ReinforceHero;
}

void StartPlaying(TutorialPhase phase) {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  tutorial.TutorialType = phase;
  if (phase == Tutorial_Opening) SoundMgr::Inst().PlayTutorial();
  // Registered in every phase, and before the calls below, which use the window without testing
  // for it.
  RegisterWindow<CGUI_TutorialWin>();
  tutorial.Initialize();

  StageMgr& stage = StageMgr::Inst();
  if (phase == Tutorial_Opening) {
    OpenWindow<CGUI_TutorialWin>();
    // The opening cannot be steered, so it can be skipped.
    Window<CGUI_TutorialWin>()->SettingTutorialSkipBtnOnOff(true);
    stage.SetTutorial();
    return;
  }
  // The stage has to be set before it is started; the opening returned above and never gets here.
  stage.SetStage(PlayerMgr::Inst().Stage(), false);
  stage.StageStart();
  Window<CGUI_MainUIWin>()->SettingDisplayLabel();
  if (IsEarlyLesson(phase)) {
    OpenWindow<CGUI_TutorialWin>();
    Window<CGUI_BottomWin>()->ChangeWindowPotion(CGUI_BottomWin::kHeroTab);
    Window<CGUI_BottomWin>()->SettingTutorialCover(true);
    Window<CGUI_TutorialWin>()->SettingTutorialDoorActive(true);
  }
}

}  // namespace

void CFrameGame::Initialize() {
  CFrameBase::Initialize();
  // A failed manager ends the setup here, before any game window is registered.
  if (!StartManagers()) return;
  ChooseLanguage();

  PlayerMgr& player = PlayerMgr::Inst();
  player.CacluCardGet(true);
  RegisterGameWindows();
  player.CacluCardGet(false);
  player.InitMagicAfterEffect();
  // Needs the registration above, as Window gives an empty reference for a class that is not
  // registered.
  Window<CGUI_MainUIWin>()->InitGameSpeed();
  RestoreSpeedBoost(player);

  player.InitADs();
  player.PushOnOff(engine::Secure().Int("Push", 1) == 1);
  PrepareMessageBox(player);
  DestroyIntroFade();
  if (engine::Plain().Int("IsAutoLogin", 1) == 1) player.GooglePlayInit(false);

  // Registered ahead of the requests below, because OpenNetLoading shows nothing for a window that
  // is not registered.
  RegisterWindow<CGUI_NetLoadingWin>();
  RegisterWindow<CGUI_StageNetLoadingWin>();
  NetworkManager& network = NetworkManager::Inst();
  network.RequestPostList();
  network.RequestServerTime(0);

  // One rebirth is enough to count as reborn.
  StartPlaying(PhaseAfter(TutorialMgr::Inst().Tutorial_Reward_Check, player.RebirthCount() >= 1));
  if (player.IsFirstLogin) network.RequestShakeHeroMarket(true);
  player.IsGameStart = true;
  Debug::Log("the game scene is ready");
}

void CFrameGame::Update() {
  CFrameBase::Update();
  // The back key is ignored while the general loading window covers the screen. The stage variant
  // goes by another name and does not block it.
  if (engine::Input::BackPressed() && !ShownWindow<CGUI_NetLoadingWin>()) PlayerMgr::Inst().EscapeProcces();
  PlayerMgr::Inst().Update();
  CameraMgr::Inst().Update();
  BattleMgr::Inst().Update();
  WarnOfFailedSaving();
}

// Saving is tried again in every frame, so one warning has to do. It waits for the message box to be free.
void CFrameGame::WarnOfFailedSaving() {
  if (m_WarnedOfSaving || engine::Settings().Trouble().empty() || ShownWindow<CGUI_PublicPoupWin>()) return;
  m_WarnedOfSaving = true;
  PlayerMgr::Inst().ShowNotice("알림", LanguageM::GetTextValue("settings.unwritable"));
}

void CFrameGame::DestroyIntroFade() {
  const Ref<engine::Object> fade = engine::World::Find("Intro_FadeSprite");
  const Ref<engine::Sprite> cover = fade->Require<engine::Sprite>();
  // The fade starts from full cover, whatever alpha the scene gave the sprite.
  cover->Alpha(1);
  engine::Tween::Alpha(cover, 0.1f, 3).Lasting().Then([fade] {
    TutorialMgr& tutorial = TutorialMgr::Inst();
    tutorial.isEndIntroFade = true;
    // TutorialType is read when the fade ends, not when it starts: Initialize begins the fade
    // before StartPlaying sets the phase.
    if (tutorial.TutorialType != Tutorial_Opening && !IsEarlyLesson(tutorial.TutorialType)) {
      PlayerMgr::Inst().CheckAttendAndOpen();
    }
    fade->DestroyNow();
  });
}
