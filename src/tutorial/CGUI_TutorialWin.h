#pragma once

#include "app/INGUIWin.h"

// The tutorial's scenes and lessons.
class CGUI_TutorialWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Tutorial_Win";

  void Init() override;
  void SettingTutorialDoorActive(bool active);
  bool ProgressTutorialForBackBtn();

  // The step of the running lesson.
  int TutorialTextFlow = 0;
  // The magic lesson's button, over the first slot of the skill bar.
  Ref<engine::Object> SkillBtn;
};
