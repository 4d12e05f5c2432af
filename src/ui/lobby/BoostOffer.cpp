/*
 * Asks whether to go to the shop. A yes clears the way there first and then, if the shop window
 * exists, turns it to the speed boosts.
 */
#include "ui/lobby/BoostOffer.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "player/PlayerMgr.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

void MoveShopAndBuffTab() {
  PlayerMgr::Inst().AllBackClearEndMoveShop();
  if (const auto shop = Window<CGUI_ShopWin>()) shop->SetMoveSpeedBuy();
}

}  // namespace

void OfferShopBoosts() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen(LanguageM::GetTextValue("알림"), LanguageM::GetTextValue("상점으로 이동하시겠습니까?"),
                         MoveShopAndBuffTab, {&player, &PlayerMgr::ClosePopup}, false);
}
