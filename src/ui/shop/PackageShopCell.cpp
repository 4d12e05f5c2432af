// The picture cards of packages: on the shop's event tab, and with a countdown in the event shop.
#include <algorithm>
#include <optional>
#include <utility>

#include "app/CNGUIManager.h"
#include "app/UIReuseScrollViewCell.h"
#include "base/Format.h"
#include "engine/assets/Layouts.h"
#include "player/PlayerMgr.h"
#include "ui/common/Countdown.h"
#include "ui/shop/CGUI_EventShopWin.h"
#include "ui/shop/CGUI_ShopWin.h"
#include "ui/shop/PackagePopup.h"
#include "ui/shop/ShopOffers.h"

namespace {

// The two strings are the ends of texture names: package 10 gets package_frame_hero and
// package_icon_hero_1.
struct PackageLook {
  int package;
  const char* frame;
  const char* icon;
};

// Looked up by package number, not by position, so the order is free and several packages may
// share a look, as 14 and 45 do. If a number stood here twice, the first entry would win.
constexpr PackageLook kLooks[] = {
    {10, "hero", "hero_1"},         {11, "hero", "hero_2"},         {12, "hero", "hero_3"},
    {13, "hero", "hero_4"},         {14, "beginner", "beginner_1"}, {15, "beginner", "beginner_2"},
    {16, "beginner", "beginner_3"}, {19, "brave", "brave_1"},       {20, "brave", "brave_2"},
    {21, "brave", "brave_3"},       {22, "brave", "brave_4"},       {25, "total", "total"},
    {26, "total", "6Star"},         {27, "total", "HeroTrans"},     {45, "beginner", "beginner_1"},
    {46, "beginner", "beginner_2"}, {47, "beginner", "beginner_3"}, {48, "brave", "hero_1"},
    {49, "brave", "hero_2"},        {50, "total", "brave_1"},       {51, "total", "brave_2"},
    {52, "hero", "total"},
};

class PackageShopCell : public ListRow<ShopCellDta> {
 public:
  void Refresh() override {
    const DBShop& row = *m_Data->DB;
    SetKey("Title", row.Name);
    SetKey("Component_Label", row.Info);
    SetText("Price_Label", shop::PriceText(row));
    SetSprite("Price_Icon", shop::CurrencyIcon(row.GoodsType));
    Show("Limited_Texture", row.MaxQuantity == 1);

    const PackageLook* look = std::ranges::find(kLooks, row.PackageIndex, &PackageLook::package);
    // A package without an entry keeps the pictures that the cell already has, so a new package
    // needs a line in kLooks to get its own.
    if (look == std::end(kLooks)) return;
    SetSprite("MainBG", Format("UI/package/package_frame_{0}", look->frame));
    SetSprite("Component_Texture", Format("UI/package/package_icon_{0}", look->icon));
  }

 private:
  void OnCreate() override {
    // The row is read at the time of the click, so a cell that was reused for other data opens the
    // row it shows now.
    OnClick("Buy_Btn", [this] { Popup().OpenPackagePopUp(*m_Data->DB); });
  }

  // EventShopCell overrides this to use the popup of its own window. The window must exist by the
  // time of a click.
  virtual PackagePopup& Popup() const { return *Window<CGUI_ShopWin>()->Shop_Package_Popup; }
};

// Redrawn in every frame, so that its countdown runs; the label is written only when a second has passed.
class EventShopCell : public PackageShopCell {
 public:
  void UpdateData(std::shared_ptr<IReuseCellData> CellData) override {
    // Without the reset, a new offer with the same number of seconds left as the old one would
    // keep the old label. The comparison has to precede the call below, which takes the new data
    // over.
    if (CellData != m_Data) tempSpeedSec.reset();
    PackageShopCell::UpdateData(std::move(CellData));
  }

  void Refresh() override {
    PackageShopCell::Refresh();
    const PlayerMgr& player = PlayerMgr::Inst();
    // The list of running offers refers to shop rows by their index. A row that is not in it shows
    // no countdown.
    const auto offer = std::ranges::find(player.ShopEventList, m_Data->DB->Index, &LimitShopOffer::ShopID);
    const bool runs = offer != player.ShopEventList.end();
    Show("Time_Group", runs);
    if (!runs) return;
    const TimeSpan left = DateTime(offer->EndDate) - player.GameTime;
    // Integer division drops the fraction, so 59.9 and 59.1 seconds both count as 59 and the label
    // is written once for them.
    const int64_t seconds = left.Ticks() / TimeSpan::kTicksPerSecond;
    if (std::exchange(tempSpeedSec, seconds) == seconds) return;
    // Whole days are taken off first: with 2 days and 3 hours left, CountdownText is given 3
    // hours.
    SetText("Time_label", CountdownText(left - TimeSpan::FromDays(left.Days())));
  }

 private:
  PackagePopup& Popup() const override { return *Window<CGUI_EventShopWin>()->Shop_Package_Popup; }

  // The whole seconds that the countdown shows.
  std::optional<int64_t> tempSpeedSec;
};

const engine::LayoutComponent<PackageShopCell> kPackageInLayouts("PackageShopCell");
const engine::LayoutComponent<EventShopCell> kEventInLayouts("EventShopCell");

}  // namespace
