// What the hero tab sells for jewels: deck slots, waiting-room slots and new offers.
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "core/Constant.h"
#include "data/Rules.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Countdown.h"
#include "ui/common/MarketDoor.h"
#include "ui/common/Shortage.h"
#include "ui/common/SlotEffect.h"
#include "ui/heroes/CGUI_HeroWin.h"

namespace {

// Where the title stands while the countdown is shown.
constexpr Vec3 Soldier_Change_Title_Pos{0, 12.2f, 0};

// Positive while the player still has to wait, zero or negative once the reshuffle costs nothing.
TimeSpan UntilFreeReshuffle() {
  return PlayerMgr::Inst().SoldierChangeTime() - PlayerMgr::Inst().GameTime;
}

}  // namespace

// The popup's buy button is missing here because its action depends on the kind of slot;
// SlotPopupOpen binds it.
void CGUI_HeroWin::BindPurchases() {
  HeroDoor = Find<MarketDoor>("HeroDoor");
  OnClick("Soldier_Slot_Btn", [this] { SlotPopupOpen(SlotKind::Deck); });
  OnClick("Soldier_BarracksSlot_Btn", [this] { SlotPopupOpen(SlotKind::WaitingRoom); });
  OnClick("SlotAdd_Popup/Cancle_Btn", &CGUI_HeroWin::SlotPopupClose);
}

// A deck slot's price depends on how many the player has, so it must be asked again after each
// purchase. Waiting-room slots have one fixed price.
int CGUI_HeroWin::SlotPrice(SlotKind kind) {
  return kind == SlotKind::Deck ? Rules::DeckSlotPrice(PlayerMgr::Inst().SlotDeckCount) : Rules::kWaitingSlotPrice;
}

bool CGUI_HeroWin::HasEverySlot(SlotKind kind) {
  const PlayerMgr& player = PlayerMgr::Inst();
  return kind == SlotKind::Deck ? player.SlotDeckCount >= Constant::MaxSoldierCount
                                : player.SlotTeamCount >= Constant::MaxHeroTeam;
}

void CGUI_HeroWin::SlotPopupOpen(SlotKind kind) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  player.AddBackEvent({this, &CGUI_HeroWin::SlotClose});
  if (HasEverySlot(kind)) return player.ShowNotice("알림", LanguageM::GetTextValue("슬롯최대"));

  const bool isDeck = kind == SlotKind::Deck;
  const int price = SlotPrice(kind);
  SetKey("SlotAdd_Popup/Title_Label", isDeck ? "영웅슬롯 구입" : "대기실슬롯 구입");
  SetText("Slot_Info_Label", LanguageM::Format(isDeck ? "영웅슬롯 설명" : "대기실슬롯 설명", price));
  SetText("Dia_Label", ToText(price));
  // Bound at each opening, so that the button buys the kind the popup was opened for.
  OnClick("SlotAdd_Popup/Buy_Btn", [this, kind] { BuySlot(kind); });
  Show("SlotAdd_Popup");
}

void CGUI_HeroWin::BuySlot(SlotKind kind) {
  PlayerMgr::Inst().PlayMidAnimation();
  if (PlayerMgr::Inst().Dia() < SlotPrice(kind)) return ShowJewelShortage("슬롯구매");
  // The popup stays open after a purchase, so a further press may come when the last slot is
  // already bought.
  if (HasEverySlot(kind)) return SlotPopupClose();

  if (kind == SlotKind::Deck) {
    NetworkManager::Inst().RequestBuyHeroSlot();
  } else {
    NetworkManager::Inst().RequestBuyHeroWaitSlot();
  }
  PlaySlotEffect(Find(kind == SlotKind::Deck ? "Soldier_Slot_Label" : "Soldier_Barracks_Limit")->Position());
}

// The close button's way out, with the button animation; the back event calls SlotClose directly.
void CGUI_HeroWin::SlotPopupClose() {
  PlayerMgr::Inst().PlayMidAnimation();
  SlotClose();
}

void CGUI_HeroWin::SlotClose() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroWin::SlotClose});
  Hide("SlotAdd_Popup");
}

// Does nothing while the door is shown, which keeps a second reshuffle from starting over the
// first. Once the wait is over it goes ahead without a question, otherwise it asks for jewels.
void CGUI_HeroWin::AskToReshuffle() {
  if (HeroDoor->IsShown()) return;
  if (UntilFreeReshuffle().Ticks() <= 0) return Reshuffle(true);
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen(LanguageM::GetTextValue("영웅교체"),
                         LanguageM::Format("보석이용교체", Constant::SoldierChangePriceCarat),
                         {this, &CGUI_HeroWin::DiaSpendPopup}, {&player, &PlayerMgr::ClosePopup}, false);
}

void CGUI_HeroWin::DiaSpendPopup() {
  PlayerMgr::Inst().ClosePopup();
  // The jewels are counted on confirmation, not when the question appears.
  if (PlayerMgr::Inst().Dia() >= Constant::SoldierChangePriceCarat) return Reshuffle(false);
  ShowJewelShortage(LanguageM::GetTextValue("영웅교체"));
}

// The request is handed to the door as its callback instead of being sent here. Whether it is free
// is copied into it, since the call has ended by then.
void CGUI_HeroWin::Reshuffle(bool isFree) {
  HeroDoor->Drop([isFree] { NetworkManager::Inst().RequestShakeHeroMarket(isFree); });
}

void CGUI_HeroWin::ResetDoorPos(bool entering) {
  entering ? HeroDoor->DropAndLift() : HeroDoor->Lift();
}

void CGUI_HeroWin::ResetHeroDoor() {
  SoundMgr::Inst().PlayOneShot(SoundType::door_end);
  // The offers are filled in before the door is told to lift, and only if the shop is the list on
  // show; another list stays as it is.
  if (NowType == SoldierScrollType::SoldierBuy) ScrollSetting(NowType);
  HeroDoor->LiftAfter(2, 0.2f);
}

// Once the time is up the text is emptied and the title moves from its countdown position. Exactly
// zero still counts as running here.
void CGUI_HeroWin::ShowCountdown() {
  const TimeSpan left = UntilFreeReshuffle();
  const bool isOver = left.Ticks() < 0;
  SetText("Soldier_Buy_Time", isOver ? "" : CountdownText(left));
  Find("Soldier_Change_Title")->LocalPosition(isOver ? Vec3::All(1) : Soldier_Change_Title_Pos);
}
