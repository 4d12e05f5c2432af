// The magic tab's popups that spend jewels: on a magic, on its next level, on a slot.
#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "core/Constant.h"
#include "data/ItemRecords.h"
#include "engine/animation/Skeleton.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/Effects.h"
#include "ui/common/Shortage.h"
#include "ui/items/CGUI_MagicWin.h"

namespace {

// Tells the player when not, and offers the shop.
bool CanPay(int jewels) {
  if (PlayerMgr::Inst().Dia() >= jewels) return true;
  ShowJewelShortage("안내", ShortageWords::Shortage);
  return false;
}

// Effects come from a pool, so the object may still carry the place, scale and progress of its
// last use; all are set again before it plays. It hides after 1.5 seconds, and the skeleton is
// returned for callers that adjust its speed.
engine::Skeleton& Flash(std::string_view key, Vec3 position) {
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject(key);
  effect->Active(true);
  effect->Position(position);
  effect->LocalScale(100);
  RestartEffect(*effect);
  HideAfter(effect, 1.5f);
  return *effect->Require<engine::Skeleton>();
}

}  // namespace

// Only the ways out are bound here. The buy buttons are bound at each opening, because their
// action depends on what is on offer.
void CGUI_MagicWin::BindPurchasePopUps() {
  OnClick("Magic_Buy_PopUp/Alpha_BG", &CGUI_MagicWin::CloseBuyPopUp);
  OnClick("Magic_Buy_PopUp/Cancel_Btn", &CGUI_MagicWin::CloseBuyPopUp);
  OnTap(Find("Magic_Slot_Buy_PopUp/Alpha_BG"), {this, &CGUI_MagicWin::SlotPopUpClose});
  OnTap(Find("Magic_Slot_Buy_PopUp/Cancle_Btn"), {this, &CGUI_MagicWin::SlotPopUpClose});
}

void CGUI_MagicWin::InitSkillBuyPopUp(int index_, Vec3 effectpos_) {
  const DBMagic& magic = RecordAt(index_ - 1);
  m_Magic_Buy_Effect_Pos = effectpos_;
  // The lambda refers to the record itself, not to a copy, so the record must stay where it is
  // while the popup is open.
  OpenBuyPopUp(magic, "스킬구매메시지", magic.OpenPrice, [this, &magic] { OnClickBuyPopUpBuyBtn(magic); });
}

void CGUI_MagicWin::InitSkillLevelUpPopUp(int index_, int level_, Vec3 effectpos_) {
  const DBMagic& magic = RecordAt(index_ - 1);
  m_Magic_Buy_Effect_Pos = effectpos_;
  // Level 1 reads entry 0. at() throws where there is no next level, so callers must have found a
  // price first, as the row does.
  OpenBuyPopUp(magic, "스킬레벨업메시지", magic.UpgradePrice.at(level_ - 1),
               [this, &magic] { OnClickLevelUpOk(magic); });
}

void CGUI_MagicWin::OpenBuyPopUp(const DBMagic& magic, const std::string& guideKey, int price, Action confirm) {
  OpenPopUp("Magic_Buy_PopUp", &CGUI_MagicWin::CloseBuyPopUp);
  ShowMagic(*Find("Magic_Buy_PopUp"), magic);
  // The guide text receives the name first and the price second.
  SetText("Magic_Buy_PopUp/Magic_Buy_Guide",
          LanguageM::Format(guideKey, LanguageM::GetTextValue(magic.MagicName), price));
  SetText("Magic_Buy_PopUp/Jewel_Label", ToText(price));
  OnClick("Magic_Buy_PopUp/Buy_Btn", std::move(confirm));
}

void CGUI_MagicWin::CloseBuyPopUp() {
  ClosePopUp("Magic_Buy_PopUp", &CGUI_MagicWin::CloseBuyPopUp);
}

void CGUI_MagicWin::OnClickBuyPopUpBuyBtn(const DBMagic& magic) {
  if (CanPay(magic.OpenPrice)) {
    // Sound and flash do not wait for the server's answer.
    Celebrate();
    NetworkManager::Inst().RequestBuyMagic(magic.Index);
  }
  CloseBuyPopUp();
}

// The row has tested the price.
void CGUI_MagicWin::OnClickLevelUpOk(const DBMagic& magic) {
  Celebrate();
  NetworkManager::Inst().RequestReinforceMagic(magic.Index);
  CloseBuyPopUp();
}

void CGUI_MagicWin::Celebrate() const {
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Buy);
  Flash("Skill_LevelUp", m_Magic_Buy_Effect_Pos);
}

void CGUI_MagicWin::BuyMagicSlot(int index_) {
  OpenPopUp("Magic_Slot_Buy_PopUp", &CGUI_MagicWin::SlotPopUpClose);
  OnTap(Find("Magic_Slot_Buy_PopUp/Buy_Btn"), [this, index_] { OnClickSlotPopUpBuyBtn(index_); });
}

void CGUI_MagicWin::SlotPopUpClose() {
  ClosePopUp("Magic_Slot_Buy_PopUp", &CGUI_MagicWin::SlotPopUpClose);
}

void CGUI_MagicWin::OnClickSlotPopUpBuyBtn(int slot) {
  // Closed before the test, so that the popup is gone when a shortage message opens.
  SlotPopUpClose();
  // Jewels come first, so a shortage is reported whatever the slot. Slots count from 0, and the
  // number serves only as a limit: the request does not carry it.
  if (CanPay(Constant::BuyMagicSlotDia) && slot < Constant::MagicTopSlotCnt) {
    NetworkManager::Inst().RequestBuyMagicSlot();
  }
}

void CGUI_MagicWin::ActivateSlotOpenEffect() {
  const PlayerMgr& player = PlayerMgr::Inst();
  SoundMgr::Inst().PlayOneShot(SoundType::skill_open);
  // The amount already includes the new slot, so 3 slots put the effect on child 2. An amount with
  // no matching child gets the sound alone.
  if (player.MagicSlotAmount < 1 || player.MagicSlotAmount > m_TopSlots->ChildCount()) return;
  // Cancels the game's speed: at a time scale of 2 the effect runs at 0.5 and looks the same. The
  // scale must not be 0.
  Flash("Skill_Open", m_TopSlots->Child(player.MagicSlotAmount - 1)->Position()).Speed = 1 / player.NowTimeScale;
}
