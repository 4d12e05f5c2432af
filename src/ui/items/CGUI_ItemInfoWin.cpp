/*
 * Fills the artifact detail window from a position in one of the player's lists or from a bare
 * catalogue number. Both ways put a record in m_CellData first, because the texts, buttons and set
 * section are drawn from it. Clicking a piece of the set switches to its catalogue view and
 * remembers the artifact left behind, which the back action then restores. Closing clears that
 * memory.
 */
#include "ui/items/CGUI_ItemInfoWin.h"

#include <utility>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ItemRules.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/ItemLook.h"
#include "ui/items/CGUI_ItemWin.h"

namespace {

constexpr float kSetPiecePitch = 124;

// A type that is neither inventory nor storage gets the market's list.
const ItemList& ListOf(eItemListType type) {
  const PlayerMgr& player = PlayerMgr::Inst();
  if (type == eItemListType::Inventory) return player.List_ItemInventory();
  return type == eItemListType::Storage ? player.List_ItemStorage : player.List_ItemShop;
}

// Searches the player manager's records, not the catalogue. The artifact on display is among the
// pieces if it is listed there, and two records of one artifact would give it twice.
std::vector<const DBItem*> PiecesOfSet(int setNum) {
  std::vector<const DBItem*> pieces;
  for (const ItemPtr& item : PlayerMgr::Inst().Item) {
    if (item->DB->SetNum == setNum) pieces.push_back(item->DB);
  }
  return pieces;
}

std::string MaxLevelText(const DBItem& item, int level) {
  const std::string text = LanguageM::GetTextValue("최대레벨") + ToText(item.ItemMaxLevel);
  const int steps = Rules::TranscendSteps(level);
  if (steps <= 0) return text;
  return Format("{0} + {1}{2}{3}", text, ItemLevelColour(level), steps, LanguageM::GetTextValue("초월"));
}

}  // namespace

void CGUI_ItemInfoWin::Init() {
  INGUIWin::Init();
  OnClick("ItemInfo_Quit_Btn", &CGUI_ItemInfoWin::Close);
  BindActions();
}

void CGUI_ItemInfoWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ItemInfoWin::Close});
}

void CGUI_ItemInfoWin::Close() {
  PlayerMgr& player = PlayerMgr::Inst();
  SlotClose();
  // The window can be closed while another piece of the set is shown, so both back actions are
  // taken off, not just the one from Open.
  player.RemoveBack({this, &CGUI_ItemInfoWin::SetInfoClose});
  player.RemoveBack({this, &CGUI_ItemInfoWin::Close});
  m_PrevItemIndex = -1;
  if (const auto list = ShownWindow<CGUI_ItemWin>()) list->RefreshRows();
  INGUIWin::Close();
}

void CGUI_ItemInfoWin::SettingWndData(eItemListType listType, int itemIndex, int listIndex) {
  const ItemList& list = ListOf(listType);
  // Tested before anything is assigned, so a position outside the list leaves the window as it
  // was. The position decides which record is shown; itemIndex is just stored.
  if (!HasIndex(list, listIndex)) return;
  m_CellData = list[listIndex];
  m_Item_Index = itemIndex;
  m_List_Index = listIndex;
  m_ListType = listType;
  m_isCollection = false;
  ShowItemTile(Find("Item_Sprite"), *m_CellData->DB);
  ShowRecord();
  ShowButtons(listType != eItemListType::Shop);
}

void CGUI_ItemInfoWin::SettingWndData(int itemIndex, bool isCollection) {
  const auto* item = DBMgr::Inst().Get<DBItem>(itemIndex);
  if (!item) return;
  // A temporary record stands in for one of the player's. m_ListType and m_List_Index are left
  // alone on purpose: SetInfoClose needs them to get back to the list entry, and ShowsWornPieces
  // reads the type.
  m_CellData = std::make_shared<ItemCellData>();
  m_CellData->DB = item;
  m_Item_Index = itemIndex;
  m_isCollection = isCollection;
  ShowItemTile(Find("Item_Sprite"), *item, ItemBadge::Stone);
  ShowRecord();
  ShowButtons(false);
}

void CGUI_ItemInfoWin::ShowRecord() {
  const DBItem& item = *m_CellData->DB;
  const int level = m_CellData->ItemLevel;
  SetText("Item_Name", ItemLevelColour(level) + LanguageM::GetTextValue(item.ItemName));
  SetText("Item_Rank", ItemLevelText(level));
  SetText("Item_Max_Rank_Value", MaxLevelText(item, level));
  SetText("Item_Skill_Type1", ItemEffectText(item, 0, level));
  SetText("Item_Skill_Type2", ItemEffectText(item, 1, level));
  SettingSetItemInfo(item);
}

void CGUI_ItemInfoWin::ShowButtons(bool shown) {
  Show("ItemInfo_Btn_Group", shown);
  Show("Preview_Hint", !shown);
  const int level = m_CellData->ItemLevel;
  const bool isAtTop = level >= Constant::MaxItemTransLevel;
  // Names the place the artifact would go to. Market offers get the inventory caption too, but
  // their button group is hidden.
  SetKey("ItemInfo_Btn_Move_Label", m_ListType == eItemListType::Inventory ? "창고로 이동" : "인벤토리로 이동");
  SetText("ItemInfo_Btn_Above_Label", isAtTop ? "MAX" : LanguageM::GetTextValue("장비초월"));
  // The cover is off just between the two limits. If they were 10 and 15, levels 10 to 14 would
  // leave the button uncovered, while 9 and 15 would cover it.
  Show("ItemInfo_Btn_Cover", level < Constant::MaxItemLevel || isAtTop);
  Show("ItemInfo_Btn_Recovery_Cover", level == 0);
}

void CGUI_ItemInfoWin::SettingSetItemInfo(const DBItem& item) {
  const auto* set = DBMgr::Inst().Get<DBSetItem>(item.SetNum);
  Show("Item_Set_Group", set != nullptr);
  Show("No_Set_Label", set == nullptr);
  if (!set) return;
  SetKey("Item_Set_Name", set->SetItemName);
  SetText("Item_Set_Info", SetBonusText(*set));

  const std::vector<const DBItem*> pieces = PiecesOfSet(item.SetNum);
  const Ref<engine::Object> icons = Find("Item_Set_Icon_Sprite_Group");
  // Goes by the icons in the layout, so those without a piece are hidden before they could index
  // past the end of the pieces.
  for (int i = 0; i < icons->ChildCount(); ++i) {
    const Ref<engine::Object> icon = icons->Child(i);
    icon->Active(i < Count(pieces));
    if (!icon->Active()) continue;
    const int index = pieces[i]->Index;
    // Centres the row on zero. Three pieces land at -124, 0 and 124; four land at -186, -62, 62
    // and 186.
    icon->LocalPosition({kSetPiecePitch * static_cast<float>(2 * i + 1 - Count(pieces)) / 2, 0, 0});
    ShowItemTile(icon, *pieces[i], ItemBadge::Stone);
    // In the codex and the market each piece stays covered; elsewhere the cover comes off the
    // pieces that pass SetItemHaveCheck.
    icon->Find("ItemBG_Cover")->Active(!ShowsWornPieces() || !PlayerMgr::Inst().SetItemHaveCheck(index));
    BindClick(icon, [this, index] { OnClickSetItemIcon(index); });
  }
}

bool CGUI_ItemInfoWin::ShowsWornPieces() const {
  return !m_isCollection && m_ListType != eItemListType::Shop;
}

// Writes one paragraph per tier, white for tiers reached and grey for the rest. With one tier
// reached and piece counts of 2 and 4, the first reads (2/4) in white and the second (4/4) in
// grey. The skill types and counts need at least as many entries as the values, since at() throws
// otherwise.
std::string CGUI_ItemInfoWin::SetBonusText(const DBSetItem& set) const {
  const std::map<int, int>& active = PlayerMgr::Inst().Active_SetSkill;
  const int reached = ShowsWornPieces() && active.contains(set.Index) ? active.at(set.Index) : 0;
  std::string text;
  for (int tier = 0; tier < Count(set.SetItemValue); ++tier) {
    const std::string effect =
        Format(PlayerMgr::SkillName(set.SetItemSkillType.at(tier)), Util::ParseString(set.SetItemValue[tier]));
    if (tier > 0) text += "\n";
    text += Format("{0}{1}{2} ({3}/{4})\n+ {5}\n", tier < reached ? "[FFFFFFFF]" : "[9F9F9FFF]",
                   LanguageM::GetTextValue("세트효과"), tier + 1, set.SetItemCount.at(tier), set.SetItemCount.back(),
                   effect);
  }
  return text;
}

void CGUI_ItemInfoWin::OnClickSetItemIcon(int itemIndex) {
  // Must run before the refill overwrites m_Item_Index. Just the first click is remembered: going
  // from A to B to C keeps A, so one step back returns to A.
  if (m_PrevItemIndex == -1) m_PrevItemIndex = m_Item_Index;
  SettingWndData(itemIndex, m_isCollection);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ItemInfoWin::SetInfoClose});
}

void CGUI_ItemInfoWin::SetInfoClose() {
  // Cleared as it is read, so a second call finds -1 and does nothing.
  const int itemIndex = std::exchange(m_PrevItemIndex, -1);
  if (itemIndex == -1) return;
  if (m_isCollection) {
    SettingWndData(itemIndex, true);
  } else {
    // Goes back through the list, since a catalogue record lacks the level and buttons of the
    // player's own. If the position no longer exists, the piece stays on display.
    SettingWndData(m_ListType, itemIndex, m_List_Index);
  }
}
