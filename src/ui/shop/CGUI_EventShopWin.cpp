/*
 * Lists the time-limited offers, drops each as it expires and closes the window once the list is
 * empty. Open and Update both go through ScrollSetting, which decides between filling and closing.
 */
#include "ui/shop/CGUI_EventShopWin.h"

#include "app/GUITestScrollView.h"
#include "player/PlayerMgr.h"
#include "ui/shop/PackagePopup.h"
#include "ui/shop/ShopOffers.h"

void CGUI_EventShopWin::Init() {
  INGUIWin::Init();
  MemScroll = Find<GUITestScrollView>("Scroll");
  Shop_Package_Popup = Find<PackagePopup>("Shop_Package_Popup");
  OnClick("QuitBtn", &CGUI_EventShopWin::Close);
}

void CGUI_EventShopWin::Open() {
  INGUIWin::Open();
  // Registered before the scroll is filled, because ScrollSetting may close the window at once. In
  // the other order the back event would outlive it.
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_EventShopWin::Close});
  ScrollSetting();
}

void CGUI_EventShopWin::Close() {
  if (Shop_Package_Popup) Shop_Package_Popup->ClosePackagePopUp();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_EventShopWin::Close});
  INGUIWin::Close();
}

void CGUI_EventShopWin::Update() {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto hasEnded = [&](const LimitShopOffer& offer) { return DateTime(offer.EndDate) <= player.GameTime; };
  // An offer is gone at the very moment of its end date, and the list is refilled only when one
  // was erased.
  if (std::erase_if(player.ShopEventList, hasEnded) > 0) ScrollSetting();
  MemScroll->UpdateCellProgress("Refresh");
}

void CGUI_EventShopWin::ScrollSetting() {
  if (PlayerMgr::Inst().ShopEventList.empty()) {
    MemScroll->RemoveAll();
    return Close();
  }
  MemScroll->Fill(shop::ShownOffers(ShopCategory::TimeLtdShop));
}
