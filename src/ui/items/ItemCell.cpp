/*
 * Draws one row of the equipment window and turns its buttons into requests. Refresh fills the
 * texts from the cell data, then shows either the move button, for a stored artifact, or the price
 * button. List type and level decide the price, the caption and what a tap does, so
 * ShowPriceButton and LevelUpItem must keep to the same level limit. The row changes no artifact
 * itself: it asks the server or hands over to a window.
 */
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/UIReuseScrollViewCell.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/ItemRecords.h"
#include "data/ItemRules.h"
#include "engine/assets/Layouts.h"
#include "net/NetworkManager.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/ItemLook.h"
#include "ui/items/CGUI_ItemInfoWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/items/ItemTrade.h"

namespace {

constexpr float kUpperPriceY = 18;
constexpr float kLonePriceY = 7;

// A row of the equipment window: an equipped artifact, a stored one, or an offer.
class ItemCell : public ListRow<ItemCellData> {
 public:
  void Refresh() override {
    ShowItemTile(Find("Item_Sprite"), DB());
    SetText("Item_Name", Name());
    SetText("Item_Level_Label", ItemLevelText(Level()));
    SetText("Item_Option_1_Name", ItemEffectText(DB(), 0, Level()));
    SetText("Item_Option_2_Name", ItemEffectText(DB(), 1, Level()));
    Show("Item_Set", DB().SetNum != 0);

    const bool isStored = m_Data->eListType == eItemListType::Storage;
    Show("Item_Move_Btn", isStored);
    Show("Item_Buy_Btn", !isStored);
    if (!isStored) ShowPriceButton();
  }

 private:
  void OnCreate() override {
    OnClick("Item_Info_Btn", &ItemCell::OnClickInfoBtn);
    OnClick("Item_Buy_Btn", &ItemCell::OnClickBuyBtn);
    OnClick("Item_Move_Btn", [this] { EquipItem(*m_Data); });
  }

  const DBItem& DB() const { return *m_Data->DB; }
  int Level() const { return m_Data->ItemLevel; }
  bool IsOffer() const { return m_Data->eListType == eItemListType::Shop; }

  // With 2 steps the name becomes the level's colour prefix, the name and " +2"; without steps it
  // stays plain.
  std::string Name() const {
    const std::string name = LanguageM::GetTextValue(DB().ItemName);
    const int steps = Rules::TranscendSteps(Level());
    return steps > 0 ? Format("{0}{1} +{2}", ItemLevelColour(Level()), name, steps) : name;
  }

  // An offer has a fixed price, while an owned artifact's price depends on its present level.
  int64_t Price() const {
    return IsOffer() ? DB().ItemSellPrice() : PlayerMgr::Inst().GetItemPrice(DB().Category, DB().ItemRank, Level());
  }

  // Three cases: an offer or a level below MaxItemLevel shows prices, a level from there up to
  // MaxItemTransLevel shows the word for transcendence, and anything higher shows MAX.
  void ShowPriceButton() const {
    const bool hasPrice = IsOffer() || Level() < Constant::MaxItemLevel;
    SetSprite("Item_Buy_Btn", hasPrice ? "btn_Green" : "btn_yellow");
    Show("Item_Prices", hasPrice);
    Show("Item_Max_Label", !hasPrice);
    Show("Item_Cover_Sprite", (IsOffer() || Level() < DB().ItemMaxLevel) && !HasStones(DB(), Price()));
    if (hasPrice) {
      ShowPrices();
    } else {
      SetText("Item_Max_Label", Level() < Constant::MaxItemTransLevel ? LanguageM::GetTextValue("장비초월") : "MAX");
    }
  }

  void ShowPrices() const {
    SetKey("Item_Buy_Label", IsOffer() ? "구매" : "장비강화");
    for (const int position : {0, 1}) {
      SetSprite(Format("Item_Element{0}_Sprite", position + 1), StoneSprite(DB(), position));
      // Both places show the full price, because HasStones asks for that amount of each element.
      SetText(Format("Item_Element{0}_Price_Label", position + 1), Util::ParseString(Price()));
    }
    const bool hasSecond = !StoneSprite(DB(), 1).empty();
    Show("Item_Price2", hasSecond);
    Find("Item_Price1")->LocalPosition({0, hasSecond ? kUpperPriceY : kLonePriceY, 0});
  }

  void OnClickInfoBtn() {
    const auto detail = Window<CGUI_ItemInfoWin>();
    if (!detail) return;
    // The window is opened before it is given its data.
    OpenWindow<CGUI_ItemInfoWin>();
    detail->SettingWndData(m_Data->eListType, DB().Index, m_Data->Index);
  }

  void OnClickBuyBtn() {
    if (IsOffer()) {
      BuyItem();
    } else {
      LevelUpItem();
    }
    if (const auto window = Window<CGUI_ItemWin>()) window->RefreshRows();
    PlayerMgr::Inst().PlayMidAnimation();
  }

  // What is bought joins the storage of every loadout.
  void BuyItem() const {
    // Every loadout needs room, so the first full one stops the purchase, and CheckStorageRoom has
    // then told the player which it was.
    for (int loadout = 0; loadout < PlayerMgr::kSquadCount; ++loadout) {
      if (!CheckStorageRoom(loadout)) return;
    }
    if (HasStones(DB(), Price())) NetworkManager::Inst().RequestBuyItemInMarket(DB().Index);
  }

  void LevelUpItem() const {
    // Below the limit the request names the level wanted, so level 4 asks for 5. From the limit
    // on, the window's popup takes over.
    if (Level() < Constant::MaxItemLevel) {
      NetworkManager::Inst().RequestReinforceItem(m_Data->UID, Level() + 1);
    } else if (const auto window = Window<CGUI_ItemWin>()) {
      window->SettingTransPopUpAndOpen(m_Data);
    }
  }
};

const engine::LayoutComponent<ItemCell> kInLayouts("ItemCell");

}  // namespace
