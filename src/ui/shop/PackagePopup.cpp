/*
 * Shows the goods of one package and passes the purchase on to the shop rules. OpenPackagePopUp
 * registers the back event, fills the labels and slots, and keeps a pointer to the row until the
 * popup closes. The row is not copied, so it must outlive the open popup. Buying, cancelling and
 * going back all end in ClosePackagePopUp, which undoes what opening did.
 */
#include "ui/shop/PackagePopup.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/ShopRules.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "ui/shop/ShopOffers.h"

namespace {

const engine::LayoutComponent<PackagePopup> kInLayouts("PackagePopup");

// The event shop's pictures of goods by their kind. A kind that has none of its own here, four-star heroes and
// transcendence tickets among them, shows the jewels.
std::string_view GetPackageProductIcon(ShopItemType type) {
  switch (type) {
    case ShopItemType::Courage:
      return "icon_product_7";
    case ShopItemType::HeroTransTicket:
      return "icon_product_5";
    case ShopItemType::Hero_5GRandom:
    case ShopItemType::Hero_6GRandom:
      return "icon_product_2";
    case ShopItemType::Hero_Random:
      return "icon_product_1";
    default:
      return "icon_product_6";
  }
}

// The event shop pictures goods by their kind, the shop by their row.
void ShowGoods(engine::Object& slot, const DBShop& offer, Rules::PackagePart part) {
  // A part whose row is not in the table leaves its slot as it was.
  const auto* goods = DBMgr::Inst().Get<DBShop>(part.Row);
  if (!goods) return;
  const bool byKind = offer.Category == ShopCategory::TimeLtdShop;
  slot.Find<engine::Sprite>("Icon")->SpriteName(byKind ? GetPackageProductIcon(goods->ShopItemType) : goods->Icon);
  // The amount is the value of one row times its count: a row worth 100 that is contained 3 times
  // shows x300.
  slot.Find<engine::Label>("Amount")->Text(Format("x{0}", goods->ItemValue * part.Count));
}

}  // namespace

void PackagePopup::OpenPackagePopUp(const DBShop& row) {
  OnClick("Buy_Btn", &PackagePopup::OnClickPackageBuy);
  OnClick("Cancle_Btn", &PackagePopup::OnClickCancelPackagePopUp);
  PlayerMgr::Inst().AddBackEvent({this, &PackagePopup::ClosePackagePopUp});
  SettingPackagePopUp(row);
  m_Row = &row;
  Owner().Active(true);
}

void PackagePopup::ClosePackagePopUp() {
  // With the row forgotten, a late click on the buy button buys nothing.
  m_Row = nullptr;
  Owner().Active(false);
  PlayerMgr::Inst().RemoveBack({this, &PackagePopup::ClosePackagePopUp});
}

void PackagePopup::SettingPackagePopUp(const DBShop& row) {
  SetKey("Title_Label", row.Name);
  SetKey("Product_Info", row.Info);
  SetText("Price_Label", shop::PriceText(row));
  SetSprite("Price_Icon", shop::CurrencyIcon(row.GoodsType));

  const auto* package = DBMgr::Inst().Get<DBShopPackage>(row.PackageIndex);
  // An unknown package has no parts, so all the groups below end up hidden.
  const auto parts = package ? Rules::PartsOf(*package) : std::vector<Rules::PackagePart>();
  // The layout has one group for each of these sizes. A package of 3 parts shows Count_3 and fills
  // its children 0 to 2 in the order of the parts; a package of another size shows no group. Each
  // group needs at least as many children as its number says.
  for (const int count : {2, 3, 4}) {
    const Ref<engine::Object> group = Find(Format("Count_{0}", count));
    group->Active(count == Count(parts));
    if (count != Count(parts)) continue;
    for (int i = 0; i < count; ++i) ShowGoods(*group->Child(i), row, parts[i]);
  }
}

void PackagePopup::OnClickPackageBuy() {
  PlayerMgr::Inst().PlayMidAnimation();
  // Must come before closing, which clears m_Row.
  if (m_Row) shop::BuyPackage(*m_Row);
  ClosePackagePopUp();
}

void PackagePopup::OnClickCancelPackagePopUp() {
  PlayerMgr::Inst().PlayMidAnimation();
  ClosePackagePopUp();
}
