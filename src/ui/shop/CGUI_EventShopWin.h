#pragma once

#include "app/INGUIWin.h"

class GUITestScrollView;
class PackagePopup;

// The offers that last for a time. It closes itself when none is left.
class CGUI_EventShopWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "EventShop_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  void ScrollSetting();

  Ref<PackagePopup> Shop_Package_Popup;

 private:
  Ref<GUITestScrollView> MemScroll;
};
