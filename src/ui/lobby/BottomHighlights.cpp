// How the tab bar draws the eye to a tab.
#include "app/SoundMgr.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"

namespace {

// Eight steps of 0.3 seconds, so the last one begins after 2.1 seconds.
constexpr int kGlitterSteps = 8;
constexpr float kGlitterStepSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void CGUI_BottomWin::SetHeroTabNewIcon(bool active_) {
  Show("Hero_Btn_NewIcon", active_);
}

void CGUI_BottomWin::SettingShopNewIcon(bool active) {
  Show("Shop_Btn_NewIcon", active);
}

void CGUI_BottomWin::SettingClassRoomNewIcon(bool active) {
  Show("ClassRoom_Btn_NewIcon", active);
}

void CGUI_BottomWin::GlittingShopBtn() {
  if (rememberTab != kShopTab) SettingShopNewIcon(true);
  for (int step = 0; step < kGlitterSteps; ++step) {
    engine::Tween::Delay(MemWin, static_cast<float>(step) * kGlitterStepSeconds,
                         [this, step] {
                           const bool lit = step % 2 == 1;
                           if (!lit) SoundMgr::Inst().PlayOneShot(SoundType::minigame_select);
                           // Odd steps light the tab and even ones darken it with a sound. The
                           // last step would leave it lit, so it instead restores what fits the
                           // tab open at that moment.
                           Highlight(kShopTab, step == kGlitterSteps - 1 ? rememberTab == kShopTab : lit);
                         })
        .RealTime()
        .Lasting();
  }
}

void CGUI_BottomWin::FirstCheckHeroAndAlba() {
  const TutorialMgr& tutorial = TutorialMgr::Inst();
  const TutorialPhase phase = tutorial.TutorialType;
  // The hints are for players before their first rebirth, and the job tab's comes before the hero
  // tab's.
  if (PlayerMgr::Inst().RebirthCount() != 0) return;
  if (phase != TutorialPhase::Tutorial_End && phase != TutorialPhase::Tutorial_Rebirth) return;
  if (!tutorial.Tutorial_Alba_FirstStart_Check) {
    GlittingQuestBtn();
  } else if (!tutorial.Tutorial_Hero_FirstClick_Check) {
    GlittingHeroBtn();
  }
}

// Any tab other than the job tab counts as the hero tab. The highlight is put out because blinking
// may have stopped while it was lit.
void CGUI_BottomWin::EndFirstUseHint(int tab) {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  const bool& used = tab == kJobTab ? tutorial.Tutorial_Alba_FirstStart_Check : tutorial.Tutorial_Hero_FirstClick_Check;
  if (used) return;
  tab == kJobTab ? tutorial.NoteJobTabUsed() : tutorial.NoteHeroTabUsed();
  Highlight(tab, false);
}

void CGUI_BottomWin::Highlight(int tab, bool on) {
  m_Tabs[tab].highlight->Alpha(on ? 1 : 0);
}

void CGUI_BottomWin::Blink(int tab) {
  // One timer serves all tabs, so blinking two in the same frame would run it at double speed.
  // Real time keeps the pace apart from the game's speed.
  glittingTimeCheck += engine::Time::RealDelta();
  if (glittingTimeCheck <= kBlinkSeconds) return;
  glittingTimeCheck = 0;
  Highlight(tab, m_Tabs[tab].highlight->Alpha() == 0);
}
