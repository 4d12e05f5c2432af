#pragma once

#include "app/INGUIWin.h"

// A line of the ticker: a tip, a minigame announcement or a notice from the server.
enum class DisplayMsgType { DisplayMsg_Normal, DisplayMsg_CrashCar, DisplayMsg_Notify };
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
  void SetMailNewImgActive(bool active);
  void InputText(const std::string& text, DisplayMsgType type);
  void SetStage(const std::string& stagecount);
  void SetMainUIActiveFalse();
  void RefreshRebirthBtnAni();
  void Gold(const std::string& text);
  // Writes the counter of one element currency.
  void Elemental(ElementalType type, const std::string& text);
  void SetGameSpeedUI();
  void SetProfileData();
  void SetMenuNewImgActive(bool active);
  void SettingMainUiSkillBtn();

  // Where the floating gain labels start.
  Ref<engine::Object> GoldLabel;
  Ref<engine::Object> DiaLabel;
  // Where drops fly to.
  Ref<engine::Object> Gold_Sprite;
  Ref<engine::Object> Dial_Sprite;
  void SetActiveElementalGroup(bool active);
  void CheckMenuNew();
  void SetRebirthBtnLanguage();
};
