/*
 * Shows the shop's categories in one of three lists and runs the purchase popup and the waits for
 * videos. A tab click or another window's SetMove stores the category in ScrollState, and
 * ScrollRefresh then repaints the tabs and fills the list that CurrentList picks. Update turns the
 * two video waits into texts kept in PlayerMgr, which the rows of the main list read back when
 * they are redrawn. A purchase takes two steps: OpenBuyPopUp keeps the row's index, and
 * OnClickBuyBtn looks the row up again and hands it to shop::Buy.
 */
#include "ui/shop/CGUI_ShopWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "data/DBMgr.h"
#include "data/ShopRules.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/shop/PackagePopup.h"
#include "ui/shop/ShopOffers.h"

namespace {

struct Tab {
  ShopCategory category;
  const char* name;
  const char* iconOn;
  const char* iconOff;
};

// The names of the icons do not follow those of the tabs.
constexpr Tab kTabs[] = {{ShopCategory::Premium, "Premium", "shop_event_on", "shop_event_off"},
                         {ShopCategory::Buff, "Buff", "shop_buff_on", "shop_buff_off"},
                         {ShopCategory::Package, "Package", "shop_premium_on", "shop_premium_off"},
                         {ShopCategory::Event, "Event", "shop_package_on", "shop_package_off"},
                         {ShopCategory::Mileage, "Mileage", "icon_mileage", "icon_mileage"}};

// The layout has to name its objects to match: the Buff tab's button is "Buff_Category_Btn".
std::string PathOf(const Tab& tab, const char* part) {
  return Format("{0}_Category_{1}", tab.name, part);
}

// The time-limited category yields an empty list here, and rows that this player has bought out
// are taken away from the others.
shop::Offers OffersInStock(ShopCategory category) {
  if (category == ShopCategory::TimeLtdShop) return {};
  shop::Offers offers = shop::ShownOffers(category);
  std::erase_if(offers, [](const auto& offer) {
    return Rules::IsSoldOut(*offer->DB, PlayerMgr::Inst().Dict_ItemShopCount[offer->DB->Index]);
  });
  return offers;
}

}  // namespace

void CGUI_ShopWin::Init() {
  INGUIWin::Init();
  MemScroll = Find<GUITestScrollView>("Scroll_Group");
  PackageScroll = Find<GUITestScrollView>("Package_Scroll_Group");
  MileageScroll = Find<GUITestScrollView>("Mileage_Scroll");
  Shop_Package_Popup = Find<PackagePopup>("Shop_Package_Popup");
  for (const Tab& tab : kTabs) {
    OnClick(PathOf(tab, "Btn"), [this, category = tab.category] {
      PlayerMgr::Inst().PlayMidAnimation();
      SetMove(category);
    });
  }
  OnClick("Shop_Buy_Popup/Buy_Btn", &CGUI_ShopWin::OnClickBuyBtn);
  OnClick("Shop_Buy_Popup/Cancle_Btn", &CGUI_ShopWin::OnClickCancelBtn);
  OnClick("Shop_Buy_Popup/Bg_Back", &CGUI_ShopWin::OnClickCancelBtn);
}

void CGUI_ShopWin::Open() {
  INGUIWin::Open();
  ScrollRefresh();
}

void CGUI_ShopWin::Update() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Both countdowns run before their results are combined. Calling them inside the || would skip
  // the second, and leave its text stale, whenever the first is ready.
  const bool speedReady = CountDown(player.AdVideoSpeedTime(), player.ADVSpeedtimetext);
  const bool goldReady = CountDown(player.AdVideoGoldTime(), player.ADVGoldtimetext);
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->SettingShopNewIcon(speedReady || goldReady);
}

// A colon in the text marks a running countdown, and ShopCell makes the same test, so the
// translated invitation must not contain one. With 3 minutes 7 seconds to wait the text is
// 00:03:07.
bool CGUI_ShopWin::CountDown(DateTime nextVideo, std::string& text) {
  const TimeSpan wait = nextVideo - PlayerMgr::Inst().GameTime;
  const bool ready = wait <= TimeSpan();
  // A text without a colon needs no more work once the wait is over. If it is still blank,
  // ShopCell::ShowPrice writes the invitation.
  if (ready && text.find(':') == std::string::npos) return true;

  const std::string now = ready ? LanguageM::GetTextValue("광고보기")
                                : Format("00:{0}:{1}", ToPadded(wait.Minutes(), 2), ToPadded(wait.Seconds(), 2));
  // The exchange stores the new text and returns the old one, so the rows are redrawn only when
  // the text changes, not at each Update within the same second.
  if (std::exchange(text, now) != now) RefreshRows();
  // When ready, this line is reached as the countdown text gives way to the invitation; afterwards
  // the early return above skips it.
  if (const auto tabs = Window<CGUI_BottomWin>(); tabs && ready) tabs->GlittingShopBtn();
  return ready;
}

// InitOnce has to come first, because a caller may pick a category before the window was ever
// opened, and the lists are found in Init. Scrolling waits until the list has its new rows.
void CGUI_ShopWin::SetMove(ShopCategory category) {
  InitOnce();
  ScrollState = category;
  ScrollRefresh();
  CurrentList()->Grid().View().ScrollToStart();
}

void CGUI_ShopWin::SetMoveSpeedBuy() {
  SetMove(ShopCategory::Premium);
}

void CGUI_ShopWin::SetMoveCashBuy() {
  SetMove(ShopCategory::Package);
}

void CGUI_ShopWin::Reset() {
  SetMove(ShopCategory::Buff);
}

void CGUI_ShopWin::ScrollRefresh() {
  // A change of language also ends up here through SetLocalizing. Before initialisation the list
  // references are unset, and the code below would dereference them.
  if (!MemInit) return;
  PaintTabs();
  RefreshMileage();
  Show("Mileage_Group", ScrollState == ShopCategory::Mileage);
  SetText("Mileage_Hint", LanguageM::Format("shop.mileage_hint", Rules::kJewelsPerMile));

  const auto current = CurrentList();
  // The three lists take turns: the one in use is switched on and the other two off.
  for (const auto& list : {MemScroll, PackageScroll, MileageScroll}) list->Owner().Active(list == current);
  current->Fill(OffersInStock(ScrollState));
}

// Premium, Buff and Package share the main list. Only Event uses the list of picture cards,
// whatever the name PackageScroll suggests.
Ref<GUITestScrollView> CGUI_ShopWin::CurrentList() const {
  if (ScrollState == ShopCategory::Event) return PackageScroll;
  return ScrollState == ShopCategory::Mileage ? MileageScroll : MemScroll;
}

void CGUI_ShopWin::PaintTabs() {
  for (const Tab& tab : kTabs) {
    const bool on = tab.category == ScrollState;
    const bool isMileage = tab.category == ShopCategory::Mileage;
    SetSprite(PathOf(tab, "Btn"), !on ? "btn_gray" : isMileage ? "btn_red" : "btn_shop_tap");

    const auto title = Find<engine::Label>(PathOf(tab, "Title"));
    title->Outlined = on;
    title->Tint = Color::Hex(on ? 0xffffff : 0x000000);

    const auto icon = Find<engine::Sprite>(PathOf(tab, "Icon"));
    icon->SpriteName(on ? tab.iconOn : tab.iconOff);
    // The mileage tab has the same icon for on and off, so a grey tint tells the two states apart.
    icon->Tint = Color::Hex(isMileage && !on ? 0xa0a0a0 : 0xffffff);
  }
}

void CGUI_ShopWin::RefreshRows() {
  // The countdown texts appear in the main list only, so the other two lists are left alone.
  if (MemInit) MemScroll->UpdateCellProgress("Refresh");
}

void CGUI_ShopWin::RefreshMileage() {
  SetText("Mileage_Value", ToText(PlayerMgr::Inst().Mileage));
}

void CGUI_ShopWin::OpenBuyPopUp(const DBShop& row) {
  // Leaving before the back event is added matters: nothing would remove that event for a popup
  // that never opened.
  if (shop::IsMaxed(row)) return;
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ShopWin::CloseBuyPopUp});
  SettingBuyPopUp(row);
  m_PopUp_DB_Index = row.Index;
  Show("Shop_Buy_Popup");
}

void CGUI_ShopWin::SettingBuyPopUp(const DBShop& row) {
  // Null for a row that is no buff; its description is then formatted with 0.
  const Rules::ShopBuff* buff = Rules::ShopBuffOf(row);
  SetKey("Shop_Item_Name_Label", row.Name);
  SetText("Shop_Item_Info_Label", LanguageM::Format(row.Info, buff ? buff->PerLevel : 0));
  SetSprite("Sprite_Item_Icon", row.Icon);

  const bool isVideo = row.GoodsType == GoodsType::ADV;
  Show("Shop_ADV_Guide_Label", isVideo);
  Show("Shop_Item_Price_Group", !isVideo);
  Show("Shop_Mail_Label", row.GoodsType == GoodsType::Mileage);
  SetText("Shop_Item_Price_Label", shop::PriceText(row));
  SetSprite("Shop_Item_Price_Sprite", shop::CurrencyIcon(row.GoodsType));
  // A free first take is tested before the video, so such a row's button reads "Free" like its
  // price.
  SetText("Shop_Buy_Popup/Buy_Label",
          shop::IsFirstFree(row) ? shop::PriceText(row) : LanguageM::GetTextValue(isVideo ? "광고보기" : "구매"));
}

void CGUI_ShopWin::CloseBuyPopUp() {
  Hide("Shop_Buy_Popup");
  // The pair of object and method must equal the one added in OpenBuyPopUp for the event to be
  // found.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ShopWin::CloseBuyPopUp});
}

void CGUI_ShopWin::OnClickBuyBtn() {
  // Closes the popup before buying, so that a notice from shop::Buy does not appear with the popup
  // still open. The index survives the closing, which is why the row can still be looked up.
  OnClickCancelBtn();
  if (const auto* row = DBMgr::Inst().Get<DBShop>(m_PopUp_DB_Index)) shop::Buy(*row);
}

void CGUI_ShopWin::OnClickCancelBtn() {
  PlayerMgr::Inst().PlayMidAnimation();
  CloseBuyPopUp();
}
