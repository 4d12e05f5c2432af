#pragma once

#include "app/INGUIWin.h"

// The tab bar, which slides the five main pages in and out.
class CGUI_BottomWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Bottom_Win";
  static constexpr int kHeroTab = 2;
  static constexpr int kMagicTab = 3;

  void Init() override;
  int GetNowBottomTab() const;
  void SetHeroTabNewIcon(bool active_);
  void ChangeWindowPotion(int tab);
  void SettingTutorialCover(bool active);
  void TouchTab(Ref<engine::Object> tab);
  void PlayNowAni(int tab);
  void SettingClassRoomNewIcon(bool active);
};
