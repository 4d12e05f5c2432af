// Answers of the shops and the gacha.
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ShopRules.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/PlayerMgr.h"
#include "protocol/Shop_generated.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/shop/CGUI_EventShopWin.h"
#include "ui/shop/CGUI_GachaWin.h"
#include "ui/shop/CGUI_ShopWin.h"

using namespace NetCommon;

namespace {

using Rules::GachaKind;

// Real seconds between the start of the draw's animation and the popup that shows the prize.
constexpr float kSecondsToPrize = 1.8f;
// TakeItem still stores an item when 149 are there, and turns it away at 150.
constexpr int kMostStoredItems = 150;

void AnnounceDelivery() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen("상점", LanguageM::GetTextValue("지급완료"), {&player, &PlayerMgr::ClosePopup}, nullptr, true,
                         true);
}

// These two give false when there is nothing to take. A snapshot may have brought the prize before them.
bool TakeHero(int index, int uid) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (index == 0) return false;
  // A hero already recorded under this uid is kept as he is, and SetHeroTeam runs only for a new
  // uid. If it fails, the marks and labels below stay untouched and the caller shows no prize.
  if (!player.GetHeroCellDataByUID(uid) && !player.SetHeroTeam(uid, index, 1, 0, 0)) {
    Debug::LogError(Format("The gained hero {0} is not in the catalogue", index));
    return false;
  }
  CNGUIManager::GetInstance().SetHeroTabNewIcon(true);
  CNGUIManager::GetInstance().SettingSoldierBarrackNewIcon(true);
  player.RefreshHaveHero(index);
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->SetBarrackLimitLabel();
  return true;
}

bool TakeItem(int index, int uid) {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto* item = DBMgr::Inst().Get<DBItem>(index);
  if (!item || Count(player.List_ItemStorage) >= kMostStoredItems) {
    Debug::LogError(Format("The drawn item {0} is not in the catalogue, or finds no room", index));
    return false;
  }
  // Adding only when the uid has no record keeps an item that a snapshot brought from being stored
  // twice.
  if (player.ItemRecords(uid).empty()) player.SetItem(eItemListType::Storage, uid, index, 0);
  // A SetNum of 0 means that there is no set to bring up to date.
  if (item->SetNum != 0) player.SettingSetItemInfo(item->SetNum);
  player.RefreshHaveItem(index);
  if (const auto items = Window<CGUI_ItemWin>()) items->TopGroupDataSetting();
  return true;
}

// Shows the hero at once, while PlayDraw has to hold its popup back until the animation is over.
void GainHero(int index, int uid) {
  if (TakeHero(index, uid)) PlayerMgr::Inst().OpenGetHeroPopUp(index, true);
}

// For a draw that brings no reveal, whose closing would have ended it.
void AbandonDraw() {
  if (const auto gacha = Window<CGUI_GachaWin>()) gacha->ResetSpineAni();
}

// True means that the draw is over and its animation reset, so the caller must return before it
// reads any balance or prize from the answer.
bool RefusedDraw(PacketResult result) {
  if (!Refused(result)) return false;
  AbandonDraw();
  return true;
}

// The prize is what the kind of draw says. It is the player's with the answer, whether or not the window is still
// open; only its reveal waits for the animation.
void PlayDraw(int gaugePoints, int index, int uid, bool mayBeItem) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.BravePoint = gaugePoints;
  CNGUIManager::GetInstance().RefreshUIBraveGachaPoint();
  // The kind is not in the answer but in the player's state. It is read once, here, and the
  // delayed reveal works with the copy, so a change of that state in the meantime cannot alter
  // what is shown.
  const auto kind = static_cast<GachaKind>(player.PvpBraveGachaBuyCheck);
  const bool isHero = kind == GachaKind::Hero || kind == GachaKind::PremiumHero;
  // A hero kind tries TakeHero alone. An item needs both the Item kind and a caller that allows
  // items; any other combination wins nothing, and the draw is then abandoned after the delay.
  const bool won = isHero ? TakeHero(index, uid) : mayBeItem && kind == GachaKind::Item && TakeItem(index, uid);
  if (const auto gacha = Window<CGUI_GachaWin>()) gacha->PlayGachaAni();
  // The lambda copies plain values and looks the player and the window up again when it runs, so
  // the window may close during the wait. Real time keeps the wait the same length when the game's
  // speed changes.
  engine::Tween::Delay(kSecondsToPrize, [=] {
    if (!won) return AbandonDraw();
    PlayerMgr::Inst().OpenGetHeroPopUp(index, isHero);
  }).RealTime();
}

void OnBuyInCourageShop(const ResponseBuyInCourageShop& answer) {
  if (RefusedDraw(answer.Result())) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.DailyGachaTime = DateTime(answer.RemainDailyGachaTime());
  player.DailyGachaInit();
  TakeJewelBalance(answer.RemainJewel());
  player.Brave = answer.ReaminCourage();
  CNGUIManager::GetInstance().RefreshUIBrave();
  // The balances above are stored first; the prize itself is taken inside this call, before the
  // animation has played.
  PlayDraw(answer.RemainCouragePoint(), answer.ProductID(), answer.NewUID(), true);
  if (const auto gacha = Window<CGUI_GachaWin>()) {
    // The cover lies over the item button only while there are items to win and the player has not
    // been reborn: a RebirthCount of 0 covers it, 1 does not.
    gacha->SettingItemBtnCover(CGUI_GachaWin::HasItemsToWin() && player.RebirthCount() < 1);
  }
}

void OnBuyCouragePoint(const ResponseBuyCouragePoint& answer) {
  if (RefusedDraw(answer.Result())) return;
  // This answer names a hero only, so an item kind must not be tried with its number.
  PlayDraw(answer.RemainCouragePoint(), answer.HeroID(), answer.HeroUID(), false);
}

void OnBuyInJewelShop(const ResponseBuyInJewelShop& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // What NewValue means depends on the product: the new balance of Brave, the uid of the gained
  // hero, or the new count of a ticket. These are totals, so they are assigned and not added.
  const int value = static_cast<int>(answer.NewValue());
  switch (answer.ProductType()) {
    case MatterType::Courage:
      player.Brave = answer.NewValue();
      CNGUIManager::GetInstance().RefreshUIBrave();
      break;
    case MatterType::Water:
    case MatterType::Wind:
    case MatterType::Earth:
    case MatterType::Fire:
    case MatterType::Nature:
      CNGUIManager::GetInstance().RefreshUIElement();
      break;
    case MatterType::Hero:
      GainHero(answer.HeroID(), value);
      break;
    case MatterType::HeroTransTicket:
      player.EvolveTicket = value;
      AnnounceDelivery();
      break;
    case MatterType::HeroTransTicket2:
      player.HeroTransTicket = value;
      AnnounceDelivery();
      break;
    case MatterType::Package:
      // The answer's goods are not added here for a package; the player is only pointed to the
      // mail.
      MarkNewMail();
      break;
    default:
      break;
  }
  // Runs after every case, the default one included, because the jewel balance comes with the
  // answer whatever was bought.
  TakeJewelBalanceAndJobCover(answer.RemainJewel());
}

void OnBuyBuff(const ResponseBuyBuff& answer) {
  engine::Analytics::Retention("BuyBuff");
  TakeJewelBalanceAndJobCover(answer.RemainJewel());
  TakeMedalBalance(answer.RemainMedal());
  CNGUIManager::GetInstance().RefreshUIMedal();
  // The level is stored before the shop redraws its rows, so that they can show the new one.
  PlayerMgr::Inst().SetBuffLevel(answer.BuffID(), answer.Level());
  if (const auto shop = Window<CGUI_ShopWin>()) shop->RefreshRows();
  AnnounceDelivery();
}

void OnBuyMilesShop(const ResponseBuyMilesShop& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.Mileage = answer.RemainMiles();
  CNGUIManager::GetInstance().RefreshUIMileage();
  player.ShowNotice("", LanguageM::GetTextValue("지급완료"));
  MarkNewMail();
}

void OnSpendJewel(const ResponseSpendJewel& answer) {
  TakeJewelBalanceAndJobCover(answer.RemainJewel());
}

void OnLimitShopBuy(const NotifyLimitShopBuy& notice) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (const auto* row = DBMgr::Inst().Get<DBShop>(notice.ShopID())) {
    // The count is set to the row's maximum instead of being raised by one, so a repeated notice
    // leaves it the same.
    player.Dict_ItemShopCount[row->Index] = row->MaxQuantity;
    if (const auto shop = Window<CGUI_ShopWin>()) shop->ScrollRefresh();
  }
  const auto offer = std::ranges::find(player.ShopEventList, notice.ShopID(), &LimitShopOffer::ShopID);
  // An offer that is not listed, for example because an earlier notice removed it, leaves the
  // event window as it is. The shop's count above has been updated all the same.
  if (offer == player.ShopEventList.end()) return;
  player.ShopEventList.erase(offer);
  if (const auto events = ShownWindow<CGUI_EventShopWin>()) events->ScrollSetting();
}

}  // namespace

// Handlers under OnSuccess do not look at the result themselves. The two draws are under Always
// because a refusal must still end their animation, and the limit notice because it is handled
// without a result.
void AddShopAnswers(AnswerTable& table) {
  table.OnSuccess(OnBuyBuff);
  table.OnSuccess(OnSpendJewel);
  table.Always(OnBuyInCourageShop);
  table.OnSuccess(OnBuyInJewelShop);
  table.Always(OnLimitShopBuy);
  table.OnSuccess(OnBuyMilesShop);
  table.Always(OnBuyCouragePoint);
}
