// The intro cartoon: nine steps of a picture story about the bus route, joined by black fades, on the real clock.
// Each step that moves or zooms a figure or a caption waits a second once the move has ended; the next button cuts
// the move short. The last fade hands over to the opening scene while the screen is black.
#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"

namespace {

using engine::Object;
using engine::Tween;

constexpr int kLastStep = 8;
constexpr float kPause = 1;  // after each move, and before the first
constexpr float kFadeSeconds = 1;
constexpr float kLongFadeSeconds = 1.5f;

// Figure 1 is wider than the screen: it pans to this x, and comes back in from the right.
constexpr Vec3 kPanEnd{-146, 0, 0};
constexpr Vec3 kReturnStart{868, 0, 0};
constexpr Vec3 kBusStop{104, 0, 0};

constexpr Vec3 kCaptionUnseen = Vec3::All(0.0001f);
constexpr Vec3 kCaptionStamp = Vec3::All(0.1f);
constexpr Vec3 kCaptionShown{0.008f, 0.008f, 1};
constexpr Vec3 kCloseUp{150, 150, 1};
constexpr Vec3 kFarOff{72, 72, 1};

constexpr std::string_view kRivalsLine = "인트로대사2";
constexpr std::string_view kNewcomerLine = "인트로대사1";

bool InIntro() {
  return TutorialMgr::Inst().TutorialType == TutorialPhase::Tutorial_Intro;
}

bool InOpening() {
  return TutorialMgr::Inst().TutorialType == TutorialPhase::Tutorial_Opening;
}

void Sound(SoundType sound) {
  SoundMgr::Inst().PlayOneShot(sound);
}

void Log(int state) {
  NetworkManager::Inst().RequestTutorialLogging(state);
}

void Reveal(const Ref<Object>& object, bool shown = true) {
  if (object) object->Active(shown);
}

// Fades the sprite in over the screen and out again on the real clock: `atBlack` runs in between, and `atClear` just
// before it is put away. Nothing happens without a sprite.
void FadeThrough(const Ref<engine::Sprite>& fade, float seconds, Action atBlack, Action atClear) {
  if (!fade) return;
  fade->Alpha(0);
  fade->Owner().Active(true);
  Tween::Value(fade->Owner(), 0, 1, seconds, [fade](float alpha) { fade->Alpha(alpha); })
      .RealTime()
      .Then([fade, seconds, atBlack, atClear] {
        atBlack();
        Tween::Value(fade->Owner(), 1, 0, seconds, [fade](float alpha) { fade->Alpha(alpha); })
            .RealTime()
            .Then([fade, atClear] {
              atClear();
              fade->Owner().Active(false);
            });
      });
}

}  // namespace

void CGUI_TutorialWin::InitCartoon(Object& group) {
  m_Cartoon_Group = group;
  for (Object* child : group.Children()) {
    if (child->Name == "Cartoon_NextBtn") {
      m_Cartoon_NextBtn = child;
      BindClick(child, {this, &CGUI_TutorialWin::OnClickCartoonNext});
    } else if (child->Name == "Intro_1") {
      m_Intro_One = child;
      m_Intro_One_Ani = child->Get<engine::Skeleton>();
    } else if (child->Name == "Intro_2") {
      m_Intro_Two = child;
      m_Intro_Two_Ani = child->Get<engine::Skeleton>();
      m_Intro_Scene_Two_TextObj = child->Find("Scene2_Text/Scene2_Texture");
      Reveal(m_Intro_Scene_Two_TextObj, false);
      Reveal(m_Intro_Two, false);
    } else if (child->Name == "Intro_3") {
      m_Intro_Three = child;
      m_Intro_Three_Ani = child->Get<engine::Skeleton>();
      Reveal(m_Intro_Three, false);
      m_Intro_Scene_Three_TextObj = child->Find("Scene3_Text");
      m_Intro_Scene_Three_Text = m_Intro_Scene_Three_TextObj->Find<engine::Label>("Scene3_Label");
      m_Intro_Scene_Four_TextObj = child->Find("Scene4_Text");
      m_Intro_Scene_Four_Text = m_Intro_Scene_Four_TextObj->Find<engine::Label>("Scene4_Label");
      Reveal(m_Intro_Scene_Three_TextObj, false);
      Reveal(m_Intro_Scene_Four_TextObj, false);
    }
  }
}

void CGUI_TutorialWin::ProgressIntro() {
  if (m_isEndCartoonMove || TutorialTextFlow > kLastStep) return;
  switch (TutorialTextFlow) {
    case 0:
      m_isEndCartoonMove = true;
      Tween::Delay(MemWin, kPause, [this] {
        SoundMgr::Inst().Stop();
        Sound(SoundType::Talbeck_high_school);
        if (Tutorial_Cartoon_Fade) Tutorial_Cartoon_Fade->Alpha(0);
        CartoonPan(m_Intro_One, kPanEnd, 2, /*byFade=*/true);
      }).RealTime();
      return;
    case 1:
      Sound(SoundType::synopsis_scene_2);
      Log(101);
      return CartoonPan(m_Intro_Two, kBusStop, 0.8f, /*byFade=*/false);
    case 2:
      SoundMgr::Inst().PlaySynopsis();
      return CartoonZoom(m_Intro_Scene_Two_TextObj, kCaptionShown, 0.5f, /*byFade=*/true);
    case 3:
      Log(102);
      SoundMgr::Inst().PlaySynopsis();
      return CartoonZoom(m_Intro_Three, kCloseUp, 1, /*byFade=*/false);
    case 4:
      SoundMgr::Inst().PlaySynopsis();
      return CartoonZoom(m_Intro_Scene_Three_TextObj, kCaptionShown, 0.2f, /*byFade=*/true);
    case 5:
      Log(103);
      Sound(SoundType::synopsis_scene_4);
      return CartoonZoom(m_Intro_Three, kCloseUp, 1, /*byFade=*/false);
    case 6:
      SoundMgr::Inst().PlaySynopsis();
      return CartoonZoom(m_Intro_Scene_Four_TextObj, kCaptionShown, 0.2f, /*byFade=*/true);
    case 7:
      Sound(SoundType::synopsis_scene_5);
      m_Intro_One->LocalPosition(kReturnStart);
      Reveal(m_Intro_One);
      m_Intro_One_Ani->Restart("scene_2", /*loop=*/false);
      Reveal(m_Intro_Three, false);
      return CartoonPan(m_Intro_One, kPanEnd, 1, /*byFade=*/true);
    case kLastStep:
      Log(104);
      TutorialTextFlow = 0;
      m_isEndCartoonMove = true;
      Reveal(m_Cartoon_Group, false);
      return;
  }
}

// The figures and captions as the coming step begins with them.
void CGUI_TutorialWin::SettingImg() {
  switch (TutorialTextFlow) {
    case 1:
      Reveal(m_Intro_One, false);
      Reveal(m_Intro_Two);
      return;
    case 2:
      m_Intro_Scene_Two_TextObj->LocalScale(kCaptionUnseen);
      Reveal(m_Intro_Scene_Two_TextObj);
      return;
    case 3:
      Reveal(m_Intro_One, false);
      Reveal(m_Intro_Two, false);
      Reveal(m_Intro_Three);
      m_Intro_Three_Ani->Restart("scene_3", /*loop=*/false);
      return;
    case 4:
      m_Intro_Scene_Three_TextObj->LocalScale(kCaptionStamp);
      m_Intro_Scene_Three_Text->Key(std::string(kRivalsLine));
      Reveal(m_Intro_Scene_Three_TextObj);
      return;
    case 5:
      m_Intro_Three->LocalScale(kFarOff);
      Reveal(m_Intro_Scene_Three_TextObj, false);
      m_Intro_Three_Ani->Animation("scene_4");
      return;
    case 6:
      m_Intro_Scene_Four_TextObj->LocalScale(kCaptionStamp);
      m_Intro_Scene_Four_Text->Key(std::string(kNewcomerLine));
      Reveal(m_Intro_Scene_Four_TextObj);
      return;
    case 7:
      Reveal(m_Intro_Three, false);
      Reveal(m_Intro_One);
      m_Intro_One->LocalPosition(kReturnStart);
      m_Intro_One_Ani->Restart("scene_2", /*loop=*/false);
      return;
    case kLastStep:
      Reveal(m_Intro_One, false);
      Reveal(m_Intro_Two, false);
      Reveal(m_Intro_Three, false);
      return;
  }
}

// A move of the running step. When it ends, however it ends, the pose is set exactly, and a second later the step
// is over.
void CGUI_TutorialWin::EndCartoonMove(Tween move, Action endPose, bool byFade) {
  m_isEndCartoonMove = true;
  m_NowTweenID = move.RealTime().Then([this, endPose, byFade] {
    endPose();
    m_NowTweenID = {};
    Tween::Delay(MemWin, kPause, [this, byFade] { CartoonStepEnded(byFade); }).RealTime();
  });
}

void CGUI_TutorialWin::CartoonPan(const Ref<Object>& object, Vec3 to, float seconds, bool byFade) {
  EndCartoonMove(
      Tween::MoveLocalX(object, to.x, seconds), [object, to] { object->LocalPosition(to); }, byFade);
}

void CGUI_TutorialWin::CartoonZoom(const Ref<Object>& object, Vec3 to, float seconds, bool byFade) {
  EndCartoonMove(
      Tween::Scale(object, to, seconds), [object, to] { object->LocalScale(to); }, byFade);
}

void CGUI_TutorialWin::CartoonStepEnded(bool byFade) {
  ++TutorialTextFlow;
  m_isEndCartoonMove = false;
  if (TutorialTextFlow == kLastStep) TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Opening;
  if (byFade) return PlayIntroFade();
  SettingImg();
  ProgressIntro();
}

void CGUI_TutorialWin::PlayIntroFade() {
  FadeThrough(
      Tutorial_Cartoon_Fade, kFadeSeconds,
      [this] {
        if (InIntro()) {
          SettingImg();
        } else if (InOpening()) {
          SettingImg();
          ProgressIntro();
          StageMgr::Inst().SetTutorial();
        }
      },
      [this] {
        if (InIntro()) ProgressIntro();
      });
}

void CGUI_TutorialWin::OnClickCartoonNext() {
  const bool fading = Tutorial_Cartoon_Fade && Tutorial_Cartoon_Fade->Owner().ActiveInTree();
  if (!InIntro() || fading || !m_isEndCartoonMove) return;
  m_NowTweenID.Cancel(Tween::Completion::Run);
  m_NowTweenID = {};
}

void CGUI_TutorialWin::PlayTutorialFade() {
  FadeThrough(Tutorial_Cartoon_Fade, kLongFadeSeconds,
              [this] {
                if (InOpening()) {
                  StageMgr::Inst().SetTutorial();
                  Reveal(m_Cartoon_Group, false);
                }
              },
              {});
}
