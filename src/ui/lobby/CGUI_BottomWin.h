#pragma once

#include <array>

#include "app/INGUIWin.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
class Toggle;
}  // namespace engine

// The tab bar. The five pages stay open all the time: it moves the current one onto the screen and parks the others to
// the right. It also has the strip above the pages, which offers help or, over the jobs, gold for a video.
class CGUI_BottomWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Bottom_Win";
  static constexpr int kLobbyTab = 0;
  static constexpr int kJobTab = 1;
  static constexpr int kHeroTab = 2;
  static constexpr int kMagicTab = 3;
  static constexpr int kShopTab = 4;
  static constexpr int kTabCount = 5;

  // Tabs (CGUI_BottomWin.cpp)

  void Init() override;
  void Open() override;
  void Update() override;
  // -1 before the first switch.
  int GetNowBottomTab() const { return rememberTab; }
  // As a tap on that button, or on the lobby's for none: also closes what is open and gives the guide's hints.
  void TouchTab(Ref<engine::Object> button);
  // Only changes the page.
  void ChangeWindowPotion(int tab);
  void ShowTabHelp() const;
  void SettingTutorialCover(bool active);
  void SettingAllToggleOff();

  // Badges and highlights (BottomHighlights.cpp)

  void SetHeroTabNewIcon(bool active_);
  void SettingShopNewIcon(bool active);
  void SettingClassRoomNewIcon(bool active);
  void GlittingShopBtn();
  // One frame of blinking each.
  void GlittingQuestBtn() { Blink(kJobTab); }
  void GlittingHeroBtn() { Blink(kHeroTab); }
  // No code calls it: it is there for a layout to bind to the hero tab.
  void HeroBtnOnCheck() { Highlight(kHeroTab, rememberTab == kHeroTab); }
  // Points a player who was never reborn to the jobs, and then to the heroes: one step of the blinking, every frame.
  void FirstCheckHeroAndAlba();

  // The strip (BottomStrip.cpp)

  void PlayNowAni(int tab);

 private:
  struct Tab {
    Ref<engine::Toggle> toggle;
    Ref<engine::Sprite> highlight;
    Ref<engine::Object> page;
    Ref<engine::Skeleton> strip;
  };

  void PreparePage(int tab);
  void GreetPage(int tab);

  void EndFirstUseHint(int tab);
  void Highlight(int tab, bool on);
  void Blink(int tab);

  void InitStrip();
  void OnCompleteMemAni();
  void CheckadTime();
  void ShowAdOffer(bool ready, std::string text);
  void ChangeAdsBtn(bool ready);

  std::array<Tab, kTabCount> m_Tabs;
  int rememberTab = -1;
  float glittingTimeCheck = 0;

  Ref<engine::Skeleton> MemNowAni;
  Ref<engine::Label> Ad_time_label;
  Ref<engine::Label> Ad_gold_label;
  int tempGoldSec = -1;  // the seconds of the countdown as last written
  bool IsAdsReady = false;
};
