#pragma once

#include "app/INGUIWin.h"

struct DBHero;

// The catalogue entry of one hero, whether owned or not. Its evolved form and its materials open in its place, one
// level deep.
class CGUI_HeroCollecionInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroCollection_InfoWin";

  void Init() override;
  void Open() override;
  // While a related hero is shown, this only goes back to the first one.
  void Close() override;

  // Fills the open window. With `isClickMaterial` the hero is shown as related to the first one, which is
  // `nowHeroIndex` unless that is 0.
  void Set_PopUp(int index, bool isClickMaterial, int nowHeroIndex);

 private:
  void SetEvolve(const DBHero& hero);
  void OnClickEvolveSprite(int index);
  void SelectTab(std::string_view tab);
  // The back key's actions: to the first hero, and all the way back to the hero detail window.
  void CloseMatPopUp();
  void ReturHeroWin();

  int m_NowHeroIndex = 0;
  bool m_isClickMaterial = false;
};
