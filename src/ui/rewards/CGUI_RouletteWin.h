#pragma once

#include "app/INGUIWin.h"
#include "ui/rewards/Reel.h"

// A reward roulette that stands by itself. It draws its own result, spins once and grants nothing; the game does not
// register it.
class CGUI_RouletteWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Roulette_Win";

  explicit CGUI_RouletteWin(int tier) : m_Roulette_Tier(tier) {}

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  // Does nothing when the tier has no row with cells.
  void MoveStart(float speed);

 private:
  // Empty for a tier without one.
  Ref<engine::Object> Row() const;
  void SettingArrow();
  void SettingPopUpMsg();
  void ClosePopUp();
  void OnClickStartBtn();

  const int m_Roulette_Tier;
  int m_Roulette_Win_Index = 0;
  bool m_Roulette_IsEnd = false;
  Reel m_Reel;
};
