#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/INGUIWin.h"
#include "base/Geometry.h"
#include "data/GameTypes.h"
#include "ui/lobby/DisplayMsg.h"

namespace engine {
class Label;
}

class UISkill;

// The display over the battlefield: currencies, stage, skill bar, speed control and ticker.
// Each section names the source file that implements it.
class CGUI_MainUIWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MainUI_Win";

  // Stage, profile and buttons (CGUI_MainUIWin.cpp)

  void Init() override;
  void Open() override;
  void Update() override;
  void SetStage(const std::string& stagecount);
  // Hides what belongs to the stages only, for the battle of a game mode.
  void SetMainUIActiveFalse();
  void SetProfileData();
  void RefreshRebirthBtnAni();
  void SetRebirthBtnLanguage();
  void SettingEventIcon(bool active);
  void SetMailNewImgActive(bool active);
  void SetMenuNewImgActive(bool active);
  void CheckMenuNew();

  // Counters (HudCounters.cpp). The setters take the text to show, and celebrate a gain.

  void Gold(const std::string& text);
  void Dia(const std::string& text);
  void Medal(const std::string& text);
  void Brave(const std::string& text);
  // No code calls it: it is there for a layout to bind to the help button.
  void ScaleHelpPageBtn();
  // The second bar, of jewels and elements, lies over the first in the dungeon and artifact screens.
  void SetActiveElementalGroup(bool active);
  void RefreshElementalUI(ElementalType type);
  void GoodsDia(const std::string& text);
  void Elemental(ElementalType type, const std::string& text);

  // Where the floating gain labels start, and where the drops of the field fly to.
  Ref<engine::Object> GoldLabel;
  Ref<engine::Object> DiaLabel;
  Ref<engine::Object> Gold_Sprite;
  Ref<engine::Object> Dial_Sprite;

  // Skill bar (HudSkillBar.cpp)

  void SettingMainUiSkillBtn();
  // Presses the button of the first attack slot.
  void ActivateTutorialSkill();
  void SetSkillTouchBlock(bool active);

  // Game speed (HudSpeed.cpp). Both apply the player's speed state to the engine's clock and to the button.

  void InitGameSpeed() { SetGameSpeedUI(); }
  void SetGameSpeedUI();

  // Ticker (HudTicker.cpp)

  void InputText(const std::string& text, DisplayMsgType type);
  // Starts the next message. The ticker stands still until the first call.
  void SettingDisplayLabel();

 private:
  void SetLocalizing() override { SetRebirthBtnLanguage(); }
  void BindButtons();
  void RestoreBadges();
  void ShowStageParts(bool shown);
  void ShowRunningEvent();
  void HideEndedEvent();
  void ShowZoom();
  void OnClickCamera();

  void InitCounters();
  void SetJewelCounter(engine::Label& counter, const std::string& text);

  void SetSkillObj();
  void UpdateSkills();
  void CalcuAutoMagicTime();
  void PressSlot(int slot);

  void InitSpeedControl();
  void XTimeUpdate();
  void UpdateSpeedEvent();

  void InitDisplay();
  void DisplayUpdate();
  void BlinkDisplay(float seconds);
  void MoveDisplay(float seconds);
  void OnClickDisplay();

  Ref<engine::Object> Event_Sprite;
  Ref<engine::Object> EventShop_Btn;
  Ref<engine::Object> Goods_ElementalGroup;

  // Magic number n is at position n - 1.
  std::vector<Ref<UISkill>> m_Skill;
  std::vector<Vec3> MagicBtn_Pos;

  // The faces for the normal and for a raised speed.
  std::array<Ref<engine::Object>, 2> MultiplySpeedToggle;
  Ref<engine::Label> XTimeLabel;
  // The seconds of the speed event's time left, as last seen.
  int remembersec = -1;

  Ref<engine::Label> Display_Label;
  DisplayMsg Display_Msg;
  DisplayMsgType Display_Now_Type = DisplayMsgType::DisplayMsg_Normal;
  bool isMoveDisplay = false;
  bool DisplayStopCheck = false;  // this message has had its pause
  float DisplayStopPos = 0;
  float DisplayStopTime = 0;
  float GlittingTime = 0;
};
