#pragma once

#include <string>

#include "app/INGUIWin.h"
#include "engine/animation/Tween.h"
#include "player/PlayerTypes.h"

namespace engine {
class Label;
class Skeleton;
class Typewriter;
}  // namespace engine

// The guide's hint at a first visit: the title character, or at two stage milestones the wind guardian, says one typed
// line. A tap finishes the typing, the next closes it; a guardian's hint also closes by itself. Whether a hint is due
// is PlayerMgr::ShowVedanText's to decide, which sets `NowState` and opens the window.
class CGUI_VedanTextPopupWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "VedanTextPopup_Win";
  // How long a guardian's hint stays once the guardian has finished talking, in real seconds.
  static constexpr float kMilestoneStay = 8;
  static constexpr float kHintStay = 3;

  void Init() override;
  void Open() override;
  void Close() override;

  void SetText();
  void OnClickQuitBtn();
  // Nothing calls it, and the guardian's rebirth talk opens through Open; kept, empty, by its name.
  void RebirthTextOpen() {}

  TalkState NowState = TalkState::None;
  // The guardian has finished its talk, and the close timer runs.
  bool IsTalk = false;

 private:
  void OnComplete(const std::string& animation);
  void ShowTitleCharacter(const std::string& textKey);
  void ShowGuardian(const std::string& textKey);
  void Detach(const Ref<engine::Skeleton>& figure);

  Ref<engine::Object> VedanTextPopup_Quit_Area;
  Ref<engine::Skeleton> Vedan_Figure;
  Ref<engine::Label> VedanTextPopup_Name_Label;
  Ref<engine::Label> VedanTextPopup_Text_Label;
  Ref<engine::Typewriter> VedanTextPopup_TextEffect;
  Ref<engine::Object> VedanTextPopup_Text_Left_Frame;
  Ref<engine::Object> VedanTextPopup_Text_Right_Frame;
  Ref<engine::Object> VedanTextPopup_Skill_Cursor;
  Ref<engine::Skeleton> GodOfWind_Figure;
  // Separate from the tweens on the window, so that closing can stop it from closing a later hint.
  engine::Tween m_CloseTimer;
};
