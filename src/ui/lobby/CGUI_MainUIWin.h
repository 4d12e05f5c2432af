#pragma once

#include "app/INGUIWin.h"
#include "data/GameTypes.h"

// The display over the battlefield: currencies, stage, skill bar, speed control and ticker.
class CGUI_MainUIWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MainUI_Win";

  void Init() override;
  void Dia(const std::string& text);
  void GoodsDia(const std::string& text);
  void Medal(const std::string& text);
  void Brave(const std::string& text);
  void RefreshElementalUI(ElementalType type);
  void InitGameSpeed();
  void SettingDisplayLabel();
};
