#pragma once

#include "app/INGUIWin.h"

namespace engine {
class Skeleton;
}

struct DBHero;

// Stages a transcendence that the server has granted: a charge that the player cannot leave, an explosion out of which
// the new form steps, and the result. All of it runs in real time.
class CGUI_HeroTransSevenWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroTransSeven_Win";

  void Init() override;
  void Open() override;
  void Close() override;

  // Takes the hero's catalogue index before and after, and its new transcendence value.
  void SettingTransStart(int beforeindex, int afterindex, int transvalue);

 private:
  void ShowProgress(float progress);
  void SettingTransDone();
  void SettingResultWnd();
  void ShowResultParts(bool done);
  void OnClickCloseBtn();

  const DBHero* m_Before = nullptr;
  const DBHero* m_After = nullptr;
  int m_Trans_Value = 0;
  Ref<engine::Skeleton> m_Figure;
};
