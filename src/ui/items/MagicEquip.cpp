// The magic tab's popups that fill a slot and empty it. The slots change only when the server has agreed.
#include <algorithm>

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "net/NetworkManager.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "ui/items/CGUI_MagicWin.h"

namespace {

// The attack page takes any magic, other pages only defensive ones. IsDefensiveMagic counts from
// 1, so position 0 is asked about as 1.
bool SuitsPage(int position) {
  return PlayerMgr::Inst().MagicNowSlot == kAttackPage || IsDefensiveMagic(position + 1);
}

}  // namespace

void CGUI_MagicWin::BindEquipPopUps() {
  m_Choices = Find("Magic_Select_Btn_Group");
  // Children of the group are matched to the player's magic by position alone, so both must be in
  // the same order and the group needs a child for each.
  for (int position = 0; position < Count(PlayerMgr::Inst().Magic); ++position) {
    const Ref<engine::Object> choice = m_Choices->Child(position);
    ShowMagic(*choice, RecordAt(position));
    OnTap(choice, [this, position] { OnClickSelectPopUpBtn(position); });
    // The cover has its own tap, so that a blocked choice can still explain itself.
    OnTap(choice->Find("Magic_Select_Btn_Cover"), [this, position] { OnClickSelectPopupCover(position); });
  }
  OnTap(Find("Change_Btn"), {this, &CGUI_MagicWin::OnClickSelectPopUpChangeBtn});
  OnTap(Find("Magic_Select_PopUp/Cancle_Btn"), {this, &CGUI_MagicWin::SelectPopUpClose}, SoundType::btn_fail);
  OnTap(Find("Magic_Select_PopUp/Alpha_BG"), {this, &CGUI_MagicWin::SelectPopUpClose});

  OnTap(Find("Unequip_Btn"), {this, &CGUI_MagicWin::OnClickUnequipPopUpOkBtn}, SoundType::btn_Equip);
  OnTap(Find("Magic_Unequip_PopUp/Cancel_Btn"), {this, &CGUI_MagicWin::UnequipPopUpClose});
  OnTap(Find("Magic_Unequip_PopUp/Alpha_BG"), {this, &CGUI_MagicWin::UnequipPopUpClose});
}

void CGUI_MagicWin::InitSelectPopUpOpen() {
  Hide("Magic_Select_Btn_Pick");
  // Forgets the choice of the last opening; otherwise the change button would send it again
  // without a new tap.
  m_Magic_Select_Index = -1;
  SetKey("Magic_Select_Guide", IsAttackPage() ? "마법선택설명" : "방어슬롯장착");

  for (int position = 0; const auto& magic : PlayerMgr::Inst().Magic) {
    // Slots hold positions, with -1 for an empty one, so an empty slot matches nothing here.
    const bool inUse = SuitsPage(position) && std::ranges::count(PageSlots(), position) > 0;
    const Ref<engine::Object> choice = m_Choices->Child(position);
    choice->Find("Magic_Select_Btn_Cover")->Active(inUse || !magic->isHaveMagic || !SuitsPage(position));
    choice->Find("Magic_Select_Btn_Label")->Active(inUse);
    ++position;
  }
}

void CGUI_MagicWin::OnClickSelectPopUpBtn(int position) {
  m_Magic_Select_Index = position;
  const Ref<engine::Object> marker = Find("Magic_Select_Btn_Pick");
  marker->Active(true);
  // A local position is copied, so marker and choices must be laid out from the same origin.
  marker->LocalPosition(m_Choices->Child(position)->LocalPosition());
}

// Covers also lie over magic that is in use or not owned; a tap on those does nothing.
void CGUI_MagicWin::OnClickSelectPopupCover(int position) {
  if (!SuitsPage(position)) PlayerMgr::Inst().ShowNotice("안내", LanguageM::GetTextValue("수비스킬장착오류"));
}

// Without a choice, or with one that does not suit the page, the player is told why and nothing is
// sent. The popup stays open after the request; it closes through EquipSelectMagic and
// SlotsChanged. Slots are sent counting from 1, so the first goes out as 1.
void CGUI_MagicWin::OnClickSelectPopUpChangeBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (m_Magic_Select_Index < 0) {
    player.ShowNotice(LanguageM::GetTextValue("마법선택"), LanguageM::GetTextValue("마법선택설명"));
  } else if (!SuitsPage(m_Magic_Select_Index)) {
    const Action close{&player, &PlayerMgr::ClosePopup};
    player.SetPopupAndOpen("안내", LanguageM::GetTextValue("수비스킬장착오류"), close, close, /*isone=*/false);
  } else {
    NetworkManager::Inst().RequestEquipMagic(RecordAt(m_Magic_Select_Index).Index, player.MagicNowSlot,
                                             m_Top_Magic_Btn_Input_Index + 1);
  }
}

void CGUI_MagicWin::EquipSelectMagic(int magicID_) {
  // The id counts from 1 and the slot keeps a position, so id 3 is stored as 2. The target is the
  // slot last tapped on the current page, so neither may change between request and answer. An id
  // out of range leaves the slot as it was, but the popup still closes.
  if (HasIndex(PlayerMgr::Inst().Magic, magicID_ - 1LL)) PageSlots().at(m_Top_Magic_Btn_Input_Index) = magicID_ - 1;
  SlotsChanged();
}

void CGUI_MagicWin::SelectPopUpClose() {
  ClosePopUp("Magic_Select_PopUp", &CGUI_MagicWin::SelectPopUpClose);
}

// The tapped slot must hold a magic, since at() throws for the -1 of an empty one.
void CGUI_MagicWin::InitUnequipPopUpOpen() {
  const MagicCellData& magic = *PlayerMgr::Inst().Magic.at(PageSlots().at(m_Top_Magic_Btn_Input_Index));
  ShowMagic(*Find("Magic_Unequip_PopUp"), *magic.db);
  SetText("Magic_Unequip_PopUp/Magic_Info", magic.GetMagicInfo());
}

void CGUI_MagicWin::OnClickUnequipPopUpOkBtn() {
  const DBMagic& magic = RecordAt(PageSlots().at(m_Top_Magic_Btn_Input_Index));
  // The slot keeps its magic for now; UnequipMagic empties it.
  NetworkManager::Inst().RequestUnequipMagic(magic.Index, PlayerMgr::Inst().MagicNowSlot);
  UnequipPopUpClose();
}

void CGUI_MagicWin::UnequipMagic(int magicID_) {
  // Looks for the magic and not for the tapped slot: id 3 clears each slot of the page that holds
  // 2.
  for (int& position : PageSlots()) {
    if (position + 1 == magicID_) position = -1;
  }
  SlotsChanged();
  UnequipPopUpClose();
}

void CGUI_MagicWin::UnequipPopUpClose() {
  ClosePopUp("Magic_Unequip_PopUp", &CGUI_MagicWin::UnequipPopUpClose);
}

// The common end of equipping and emptying. Only the attack page passes its change on through
// SettingSelectMagic.
void CGUI_MagicWin::SlotsChanged() {
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Equip);
  Refresh();
  if (IsAttackPage()) PlayerMgr::Inst().SettingSelectMagic();
  SelectPopUpClose();
}
