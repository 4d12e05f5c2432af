/*
 * Draws the list of magics and the slots of the current page, and opens the popups for picking or
 * removing one. The page number and both sets of slots live in PlayerMgr; a slot holds a position
 * in its magic list, not a magic's number, or a negative value when empty. Init binds the
 * controls, then LoadData clears positions that do not fit the list before the slots are first
 * drawn.
 */
#include "ui/items/CGUI_MagicWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "engine/widgets/Widgets.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "ui/items/CGUI_MagicInfoWin.h"

using engine::Label;
using engine::Object;
using engine::Sprite;

void CGUI_MagicWin::Init() {
  INGUIWin::Init();
  RegisterWindow<CGUI_MagicInfoWin>();
  MemScroll = Find<GUITestScrollView>("Scroll_Group");
  m_TopSlots = Find("Top_Btn_Group");
  for (Object* slot : m_TopSlots->ChildView()) {
    // The child's place in the layout is its slot number, so the group may not hold more children
    // than a page has slots; at() would throw.
    OnTap(slot, [this, index = slot->SiblingIndex()] { OnClickMagicSlotBtn(index); });
  }
  OnClick("Top_SlotChange_Btn", &CGUI_MagicWin::OnClickSlotChange);
  BindPurchasePopUps();
  BindEquipPopUps();
  LoadData();
}

void CGUI_MagicWin::Open() {
  INGUIWin::Open();
  Refresh();
  // Also fills the list, through ScrollSetting; Refresh draws just the slots.
  SetLocalizing();
}

void CGUI_MagicWin::LoadData() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Covers both pages, since the hidden one can be turned to later without another check. With 8
  // magics a stored 7 stays and an 8 becomes -1, which keeps RecordAt within the list.
  for (Slots* page : {&player.Magic_TopSlot_AtkIndex, &player.Magic_TopSlot_DefIndex}) {
    for (int& position : *page) {
      if (!HasIndex(player.Magic, position)) position = -1;
    }
  }
  Refresh();
  player.SettingSelectMagic();
}

void CGUI_MagicWin::SetLocalizing() {
  SetText("Magic_Slot_Buy_PopUp/Magic_Buy_Guide", LanguageM::Format("마법슬롯구매설명", Constant::BuyMagicSlotDia));
  SetText("Magic_Slot_Buy_PopUp/Buy_Label", ToText(Constant::BuyMagicSlotDia));
  ScrollSetting();
}

bool CGUI_MagicWin::IsAttackPage() {
  return PlayerMgr::Inst().MagicNowSlot == kAttackPage;
}

// Returns the player's own array, so writing through it changes the slots themselves. A page
// number other than kAttackPage counts as defence.
CGUI_MagicWin::Slots& CGUI_MagicWin::PageSlots() {
  return IsAttackPage() ? PlayerMgr::Inst().Magic_TopSlot_AtkIndex : PlayerMgr::Inst().Magic_TopSlot_DefIndex;
}

// Needs a filled slot's position: at() throws on -1, so callers test for a negative value first.
const DBMagic& CGUI_MagicWin::RecordAt(int position) {
  return *PlayerMgr::Inst().Magic.at(position)->db;
}

void CGUI_MagicWin::ShowMagic(Object& holder, const DBMagic& magic) {
  holder.Find<Sprite>("Magic_Icon")->SpriteName(magic.MagicSpriteName);
  holder.Find<Label>("Magic_Name")->Key(magic.MagicName);
}

void CGUI_MagicWin::Refresh() {
  // Mirroring the switch moves its lit half under the other caption.
  Find("Top_SlotChange_Btn")->LocalRotation({0, IsAttackPage() ? 0.f : 180.f, 0});
  SetKey("Top_Page_Hint", IsAttackPage() ? "magic.attack_hint" : "magic.defence_hint");

  for (Object* slot : m_TopSlots->ChildView()) {
    const int position = PageSlots().at(slot->SiblingIndex());
    const DBMagic* magic = position < 0 ? nullptr : &RecordAt(position);
    slot->Require<Sprite>()->SpriteName(IsAttackPage() ? "btn_blue" : "btn_Green");
    slot->Find<Label>("Skill_Btn_Label")->Key(magic ? magic->MagicName : "마법선택");
    slot->Find<Sprite>("Skill_Btn_Sprite")->SpriteName(magic ? magic->MagicSpriteName : "icon_empty");
  }
}

void CGUI_MagicWin::ScrollSetting() {
  MemScroll->Fill(PlayerMgr::Inst().Magic);
}

void CGUI_MagicWin::UpdateAllCellData() {
  // The view is unset until Init has run, and calls before that do nothing.
  if (MemScroll) MemScroll->UpdateAllCellData();
}

void CGUI_MagicWin::SettingMagicPage(int num_) {
  PlayerMgr::Inst().MagicNowSlot = static_cast<uint8_t>(num_);
  Refresh();
}

void CGUI_MagicWin::OnClickSlotChange() {
  SettingMagicPage(IsAttackPage() ? kDefencePage : kAttackPage);
}

void CGUI_MagicWin::OnClickMagicSlotBtn(int slot) {
  // Stored before either popup is prepared, as the choice made there concerns this slot.
  m_Top_Magic_Btn_Input_Index = slot;
  if (PageSlots().at(slot) < 0) {
    InitSelectPopUpOpen();
    OpenPopUp("Magic_Select_PopUp", &CGUI_MagicWin::SelectPopUpClose);
  } else {
    InitUnequipPopUpOpen();
    OpenPopUp("Magic_Unequip_PopUp", &CGUI_MagicWin::UnequipPopUpClose);
  }
}

// ClosePopUp must be given the same name and method, because it finds the back action by that
// method.
void CGUI_MagicWin::OpenPopUp(std::string_view name, void (CGUI_MagicWin::*close)()) {
  Show(name);
  PlayerMgr::Inst().AddBackEvent({this, close});
}

void CGUI_MagicWin::ClosePopUp(std::string_view name, void (CGUI_MagicWin::*close)()) {
  Hide(name);
  PlayerMgr::Inst().RemoveBack({this, close});
}

void CGUI_MagicWin::OnTap(Ref<Object> button, Action handler, SoundType pressSound) const {
  BindPressSound(button, pressSound);
  // The handler is copied into the click binding, as it has to outlive this call.
  BindClick(button, [handler] {
    PlayerMgr::Inst().PlayMidAnimation();
    handler();
  });
}
