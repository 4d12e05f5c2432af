/*
 * Shows the whole artifact catalogue in rows of seven and covers the ones the player does not
 * have. Opening the window and clicking the sort button both rebuild the list: the catalogue is
 * sorted, cut into row data and added to the scroll view, whose cells draw the tiles. Clicking a
 * tile opens the detail window in codex mode. The chosen order is not reset on closing, so the
 * next opening uses it again.
 */
#include "ui/items/CGUI_ItemCollectionWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "engine/assets/Layouts.h"
#include "player/PlayerMgr.h"
#include "ui/common/ItemLook.h"
#include "ui/items/CGUI_ItemInfoWin.h"

namespace {

constexpr int kColumns = 7;

class ItemCollectionCellData : public IReuseCellData {
 public:
  std::vector<const DBItem*> m_DB;
};

// Seven artifacts side by side.
class ItemCollectionCell : public ListRow<ItemCollectionCellData> {
 public:
  void Refresh() override {
    for (int column = 0; column < kColumns; ++column) {
      const Ref<engine::Object> slot = Find("Slots")->Child(column);
      // A row may hold fewer than seven entries. With 2, columns 2 to 6 are hidden, and the test
      // below keeps them from indexing past the end.
      slot->Active(column < Count(m_Data->m_DB));
      if (slot->Active()) ShowSlot(slot, *m_Data->m_DB[column]);
    }
  }

 private:
  static void ShowSlot(Ref<engine::Object> slot, const DBItem& item) {
    ShowItemTile(slot, item, ItemBadge::Stone);
    slot->Find("Item_Cover_Sprite")->Active(!PlayerMgr::Inst().CheckHaveItem(item.Index));
    BindClick(slot, [index = item.Index] { OnClickSprite(index); });
  }

  static void OnClickSprite(int itemIndex) {
    // The detail window has to be opened before it can be looked up and filled.
    OpenWindow<CGUI_ItemInfoWin>();
    if (const auto detail = Window<CGUI_ItemInfoWin>()) detail->SettingWndData(itemIndex, true);
  }
};

const engine::LayoutComponent<ItemCollectionCell> kInLayouts("ItemCollectionCell");

// Artifacts that tie keep the catalogue's order.
std::vector<const DBItem*> SortedCatalogue(bool byElement) {
  std::vector<const DBItem*> items;
  for (const DBItem& item : DBMgr::Inst().GetAll<DBItem>()) items.push_back(&item);
  // Sorts from high to low on a pair. By element, (2, rank 3) comes before (2, rank 1), then (1,
  // rank 5). By grade the first half is the same for all, so the rank decides.
  std::ranges::stable_sort(items, std::greater(), [byElement](const DBItem* item) {
    return std::pair(byElement ? item->ItemProperty : ElementalType::None, item->ItemRank);
  });
  return items;
}

}  // namespace

void CGUI_ItemCollectionWin::Init() {
  INGUIWin::Init();
  OnClick("SortOrder_Btn", &CGUI_ItemCollectionWin::OnClickSort);
  for (const char* button : {"Sprite_Close_Btn", "Sprite_Alpha_BG"}) OnClick(button, &CGUI_ItemCollectionWin::Close);
}

void CGUI_ItemCollectionWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ItemCollectionWin::Close});
  ScrollSetting();
}

void CGUI_ItemCollectionWin::Close() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ItemCollectionWin::Close});
  INGUIWin::Close();
}

void CGUI_ItemCollectionWin::ScrollSetting() {
  const std::vector<const DBItem*> items = SortedCatalogue(m_ByElement);
  const auto list = Find<GUITestScrollView>("ItemCollection_ScrollGroup");
  list->RemoveAll();
  for (int first = 0; first < Count(items); first += kColumns) {
    const auto row = std::make_shared<ItemCollectionCellData>();
    // The end is capped for the last row: 16 artifacts give rows starting at 0, 7 and 14, and the
    // last one ends at min(21, 16) = 16 with two entries.
    row->m_DB.assign(items.begin() + first, items.begin() + std::min(first + kColumns, Count(items)));
    list->Add(row);
  }
  SetText("Count_Label", Format("({0}/{1})", Count(PlayerMgr::Inst().CollectItemCheck), Count(items)));
  // The label names the order now in use, not the one a click would bring.
  SetKey("SortOrder_Label", m_ByElement ? "속성별" : "성급별");
}

void CGUI_ItemCollectionWin::OnClickSort() {
  m_ByElement = !m_ByElement;
  ScrollSetting();
}
