#pragma once

#include <optional>

#include "app/INGUIWin.h"
#include "data/GameTypes.h"
#include "engine/animation/Tween.h"

namespace NetCommon {
struct ResponseRevival;
}

enum class RebirthWinType { Rebirth, Info };

// Rebirth: back to stage 1, for medals and lasting bonuses. The window either offers one, with the battle halted, or
// shows the record of past ones.
class CGUI_RebirthWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Rebirth_Win";

  // The window and its offer (CGUI_RebirthWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  // Draws the mode that IsRebirth names.
  void SettingWnd();
  // Gives the bell the crest of the current language.
  void ChangeIconInitialSkin();
  void RebirthBellComplete(const NetCommon::ResponseRevival& answer);
  void FailRebirth();

  // Every opener sets this first.
  RebirthWinType IsRebirth = RebirthWinType::Info;

  // The record and the element (RebirthRecord.cpp)

  std::string GetElementalString() const;
  // Lets the lines of the record flicker through random values, and settle one after another.
  void StartRandomizeInfoWnd();
  // The server has drawn another element.
  void ResponseChangeElemental();

  // A change of element is awaited, or its effect is playing.
  bool IsChange = false;

 private:
  // In the order in which they settle.
  enum RecordLine { kElement, kCount, kMedals, kGoldBuff, kLevel, kLevelEffect, kElementBuff, kAllLines };

  void SetLocalizing() override;
  void OnClickQuitBtn();
  void ShowOffer();
  void ShowReward();
  void UpdateEvent();
  void PlayBell(std::string_view animation, bool loop);
  void OnClickRebirth();
  void OnClickRebirthDouble();
  void AskForRebirth(bool doubled);
  void Rebirth(bool doubled);

  // The first `settled` lines show real values, the others random ones.
  void ShowRecord(int settled);
  void ShowElement(ElementalType element, int attack);
  void UpdateReveal();
  void OnClickChangeElementalBtn();
  void SendChangeElemetalPacket();

  engine::Tween m_Ringing;
  // Real seconds since the reveal began, while it runs.
  std::optional<float> m_RevealTime;
  int m_SettledLines = 0;
};
