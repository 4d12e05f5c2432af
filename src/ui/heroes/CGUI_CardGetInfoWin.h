#pragma once

#include <string>

#include "app/INGUIWin.h"

struct DBCardGet;

std::string CardPictureName(const DBCardGet& card);

// One stage card in detail. The opener sets the two fields first.
class CGUI_CardGetInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "CardGetInfoWin";

  void Init() override;
  void Open() override;
  void Close() override;

  const DBCardGet* m_CellData = nullptr;
  bool IsStage = false;  // it is revealing a card that was just won

 private:
  void SettingCard();
  void Spin();
  void OnClickCloseCard();
  void PutCardBack();
};
