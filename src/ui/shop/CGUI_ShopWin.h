#pragma once

#include "app/INGUIWin.h"

class DateTime;
class GUITestScrollView;
class PackagePopup;
struct DBShop;
enum class ShopCategory;

// The shop tab: five categories of offers, the popup that confirms a purchase, and the countdowns to the next videos.
class CGUI_ShopWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ShopWin";

  void Init() override;
  void Open() override;
  void Update() override;

  void SetMove(ShopCategory category);
  void SetMoveSpeedBuy();
  void SetMoveCashBuy();
  void Reset();
  // Lists the current category anew.
  void ScrollRefresh();
  // Redraws the rows of the main list.
  void RefreshRows();
  void RefreshMileage();

  // Does not open for a buff that has reached its cap.
  void OpenBuyPopUp(const DBShop& row);

  // The row that the buy popup shows, or showed last.
  int m_PopUp_DB_Index = 0;
  Ref<PackagePopup> Shop_Package_Popup;

 private:
  void SetLocalizing() override { ScrollRefresh(); }

  Ref<GUITestScrollView> CurrentList() const;
  void PaintTabs();
  // Keeps the text of a video's button up to date. True when the video can be watched.
  bool CountDown(DateTime nextVideo, std::string& text);

  void SettingBuyPopUp(const DBShop& row);
  void CloseBuyPopUp();
  void OnClickBuyBtn();
  void OnClickCancelBtn();

  Ref<GUITestScrollView> MemScroll;
  Ref<GUITestScrollView> PackageScroll;
  Ref<GUITestScrollView> MileageScroll;
  ShopCategory ScrollState{};
};
