// A row of the shop's main list and of its mileage list.
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/UIReuseScrollViewCell.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ShopRules.h"
#include "engine/assets/Layouts.h"
#include "player/PlayerMgr.h"
#include "ui/common/ItemLook.h"
#include "ui/shop/CGUI_ShopWin.h"
#include "ui/shop/ShopOffers.h"

namespace {

// The later buffs have the value of a level in their name, and a description with a place for their total.
bool NamesItsValue(const DBShop& row) {
  // Depends on the order of the enumerators: a new skill placed from IncreaseCriPer onwards is
  // treated as one of the later buffs.
  return row.BuffSkill >= UserShopSkill::IncreaseCriPer;
}

// Any row for which NamesItsValue holds must have an entry that ShopBuffOf finds, because the
// result is dereferenced without a test. A buff with 5 per level gets " [+5%]" after its name.
std::string NameOf(const DBShop& row) {
  const std::string name = LanguageM::GetTextValue(row.Name);
  return NamesItsValue(row) ? name + Format(" [+{0}%]", Rules::ShopBuffOf(row)->PerLevel) : name;
}

// Composes the text by the kind of row. At level 4 with 2.5 per level the total is 10: a later
// buff has it filled into its description, while an earlier one gets it in brackets after the
// level. A row that is neither a buff nor gold shows its plain description.
std::string DescriptionOf(const DBShop& row) {
  const std::string info = LanguageM::GetTextValue(row.Info);
  if (const Rules::ShopBuff* buff = Rules::ShopBuffOf(row)) {
    const int level = shop::BuffLevel(row);
    const float total = static_cast<float>(level) * buff->PerLevel;
    if (NamesItsValue(row)) return Format("{0} : Lv{1}", Format(info, total), level);
    const char* unit = row.BuffSkill == UserShopSkill::IncreaseOfflineRun ? " stage / Min" : "%";
    return Format("{0} : Lv{1} [{2}{3}]", info, level, total, unit);
  }
  if (row.ShopItemType != ShopItemType::Gold) return info;
  // Gold rows add the amount of gold, which ADVGold works out according to whether the row is paid
  // for by a video.
  return Format("{0}  [{1}]", info, Util::ParseString(PlayerMgr::Inst().ADVGold(row.GoodsType != GoodsType::ADV)));
}

class ShopCell : public ListRow<ShopCellDta> {
 public:
  void Refresh() override {
    const DBShop& row = *m_Data->DB;
    SetText("Shop_Name", NameOf(row));
    SetText("Shop_Info", DescriptionOf(row));
    ShowPicture(row);
    ShowPrice(row);
  }

 private:
  void OnCreate() override { OnClick("Shop_Buy_Btn", &ShopCell::OnClickBuyBtn); }

  void ShowPicture(const DBShop& row) {
    const bool isItem = row.ShopItemType == ShopItemType::Item;
    // Null for other kinds of goods and for an index that is not in the item table; the item tile
    // is hidden in both cases.
    const DBItem* item = isItem ? DBMgr::Inst().Get<DBItem>(row.ItemTableIndex) : nullptr;
    SetSprite("Shop_Icon_Sprite", row.Icon);
    Show("Item_Group", item != nullptr);
    if (item) ShowItemTile(Find("Item_Group"), *item);

    const bool isTimed = row.ShopEventType == ShopEventType::Period;
    Show("Shop_Tag_Sprite", isTimed || row.ShopEventType == ShopEventType::Quantity);
    SetSprite("Shop_Tag_Sprite", isTimed ? "tag_2" : "tag_1");
  }

  // Two places can show the price. Ordinary rows use the price group, while videos and buffs at
  // their cap use the cash label, with a video or trophy icon beside it.
  void ShowPrice(const DBShop& row) {
    const bool isVideo = row.GoodsType == GoodsType::ADV;
    const bool isMaxed = shop::IsMaxed(row);
    // The colon is the mark that CGUI_ShopWin::CountDown leaves in a text that is still counting.
    const bool isWaiting = isVideo && VideoText(row).find(':') != std::string::npos;
    // Written at each drawing, so that a blank text gets filled and the words follow a change of
    // language. A running countdown is not touched.
    if (isVideo && !isWaiting) VideoText(row) = LanguageM::GetTextValue("광고보기");

    Show("Shop_Price_Group", !isVideo && !isMaxed);
    SetText("Shop_Price_Label", shop::PriceText(row));
    SetSprite("Shop_Price_Img", shop::CurrencyIcon(row.GoodsType));
    Show("Shop_Cash_Label", isVideo || isMaxed);
    SetText("Shop_Cash_Label", isVideo ? VideoText(row) : shop::PriceText(row));
    SetSprite("Shop_Cash_Img", isVideo ? "icon_video" : "icon_trophy");
    SetSprite("Shop_Buy_Btn", isWaiting || isMaxed ? "btn_gray" : isVideo ? "btn_blue" : "btn_Green");
    Show("Shop_New", isVideo ? !isWaiting : shop::IsFirstFree(row));
  }

  // The invitation to watch, or the countdown that the window writes.
  static std::string& VideoText(const DBShop& row) {
    // Returns a reference into PlayerMgr, so what ShowPrice assigns is the same string that the
    // window's countdown reads. A row that does not give gold uses the speed text.
    PlayerMgr& player = PlayerMgr::Inst();
    return row.ShopItemType == ShopItemType::Gold ? player.ADVGoldtimetext : player.ADVSpeedtimetext;
  }

  void OnClickBuyBtn() {
    const DBShop& row = *m_Data->DB;
    PlayerMgr& player = PlayerMgr::Inst();
    player.PlayMidAnimation();
    const DateTime nextVideo =
        row.ShopItemType == ShopItemType::Gold ? player.AdVideoGoldTime() : player.AdVideoSpeedTime();
    // Refuses by the clock, not by the text, before the popup opens. At exactly the due time the
    // video is allowed, which agrees with CountDown in the window.
    if (row.GoodsType == GoodsType::ADV && player.GameTime < nextVideo) {
      return player.ShowNotice("상점", LanguageM::GetTextValue("광고시간대기"));
    }
    if (const auto shop = Window<CGUI_ShopWin>()) shop->OpenBuyPopUp(row);
  }
};

const engine::LayoutComponent<ShopCell> kInLayouts("ShopCell");

}  // namespace
