// The dungeon window's keys and key slots, and the two server events that it follows.
#include "app/EventManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "core/Constant.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Countdown.h"
#include "ui/common/Shortage.h"
#include "ui/modes/CGUI_DungeonWin.h"

namespace {

// Used for both the popup's text and the check in BuySlot. The purchase request carries no price,
// so a change here does not alter what the server charges.
constexpr int kKeySlotPrice = 100;

bool HasEverySlot() {
  return PlayerMgr::Inst().MaxDungeonKey >= Constant::MaxDungeonKey;
}

// Zero or negative once the period is over; both callers treat exactly zero as ended.
TimeSpan TimeLeft(const EventManager::strEvent& event) {
  return event.endPeriod - PlayerMgr::Inst().GameTime;
}

void EndEvent(EventManager::EventType type) {
  EventManager::Inst().EndEvent(type);
  EventManager::Inst().dictEvent.erase(type);
  EventManager::Inst().OnOffDungeonEventIcon(false);
}

}  // namespace

void CGUI_DungeonWin::BindKeys() {
  OnTap("Dungeon_Slot_Btn", &CGUI_DungeonWin::SlotPopupOpen);
  OnTap("SlotAdd_Popup/Buy_Btn", &CGUI_DungeonWin::BuySlot);
  OnClick("SlotAdd_Popup/Cancle_Btn", &CGUI_DungeonWin::SlotPopupClose);
}

void CGUI_DungeonWin::setDungeonKeyLabel() {
  SetText("Dungeon_KeyLabel", Format("{0}/{1}", PlayerMgr::Inst().DungeonKey(), PlayerMgr::Inst().MaxDungeonKey));
}

// One key however long ago it was due; the server's count replaces this one at the next entry or login.
void CGUI_DungeonWin::RefillKey() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.DungeonKey() >= player.MaxDungeonKey) return SetText("Dungeon_Key_Time_Label", "");
  const TimeSpan left = player.DungeonKeyTime() - player.GameTime;
  if (left >= TimeSpan()) return SetText("Dungeon_Key_Time_Label", CountdownText(left));

  player.DungeonKeyTime(player.GameTime.AddSeconds(Constant::DungeonKeyTimeSec));
  player.DungeonKey(player.DungeonKey() + 1);
  setDungeonKeyLabel();
}

// Each call compares the event with what the window shows. DungeonCell picks its button sprite
// from this event while drawing, so the page has to be redrawn both when the event appears and
// when it ends.
void CGUI_DungeonWin::FollowRewardEvent() {
  const EventManager& events = EventManager::Inst();
  if (!events.CheckActivateEvent(EventManager::DungeonMaterial)) return;
  if (!m_TopGroup->Find("Event_Group")->ActiveInTree()) {
    SettingEventObjActive(true);
    RedrawPage();
  }

  const EventManager::strEvent* event = events.Find(EventManager::DungeonMaterial);
  if (!event) return;
  if (TimeLeft(*event) > TimeSpan()) return SetText("Remain_Time_Value", CountdownText(TimeLeft(*event)));
  // The event must end before RedrawPage, because the rows ask CheckActivateEvent again as they
  // are drawn.
  EndEvent(EventManager::DungeonMaterial);
  SettingEventObjActive(false);
  RedrawPage();
  // The enter popup may still hold the bonus text that OpenEnterPopup wrote while the event ran.
  SetText("DungeonEnter_Popup_Event_Label", "");
}

void CGUI_DungeonWin::FollowAllOpenEvent() {
  EventManager& events = EventManager::Inst();
  if (!events.CheckActivateEvent(EventManager::DungeonAllOpen)) {
    // Both events share this icon, so it goes out here only if the reward event is not running
    // either.
    if (!events.CheckActivateEvent(EventManager::DungeonMaterial)) events.OnOffDungeonEventIcon(false);
    return;
  }

  bool& isFullOpen = PlayerMgr::Inst().IsDungeonFullOpen;
  // The exchange returns the old flag, so the rows are redrawn once, on the call that first finds
  // the event, and not on each later one.
  if (!std::exchange(isFullOpen, true)) m_List->UpdateAllCellData();
  events.OnOffDungeonEventIcon(true);

  const EventManager::strEvent* event = events.Find(EventManager::DungeonAllOpen);
  if (!event) return;
  if (TimeLeft(*event) > TimeSpan()) {
    events.DungeonFullOpenTime = CountdownText(TimeLeft(*event));
    // The text is stored first, since each row's UpdateTime copies it from EventManager.
    m_List->UpdateCellProgress("UpdateTime");
    return;
  }
  EndEvent(EventManager::DungeonAllOpen);
  // The flag is cleared before the list is set up again, so that its rows are drawn with weekdays
  // and bans back in force.
  isFullOpen = false;
  events.DungeonFullOpenTime.clear();
  ScrollSetting(DungeonScrollType::List, 0, 0);
}

void CGUI_DungeonWin::CheckDungeonEvent() {
  SettingEventObjActive(EventManager::Inst().CheckActivateEvent(EventManager::DungeonMaterial));
}

void CGUI_DungeonWin::SettingEventObjActive(bool active) {
  for (const auto* mark : {"DungeonEnter_Popup_Event_Label", "Event_Label", "Event_Icon", "Event_Group"}) {
    Show(mark, active);
  }
}

void CGUI_DungeonWin::SlotPopupOpen() {
  PlayerMgr& player = PlayerMgr::Inst();
  // A player with the full number of slots gets a notice instead of the popup.
  if (HasEverySlot()) return player.ShowNotice("알림", LanguageM::GetTextValue("슬롯최대"));
  player.AddBackEvent({this, &CGUI_DungeonWin::SlotClose});
  SetText("Slot_Info_Label", LanguageM::Format("던전슬롯확장", kKeySlotPrice));
  SetText("SlotAdd_Popup/Dia_Label", ToText(kKeySlotPrice));
  Show("SlotAdd_Popup");
}

void CGUI_DungeonWin::BuySlot() {
  if (PlayerMgr::Inst().Dia() < kKeySlotPrice) return ShowJewelShortage("슬롯구매");
  // Checked again because the slots may have filled up since the popup opened. Nothing is deducted
  // or added here; this only sends the request.
  if (HasEverySlot()) return SlotPopupClose();
  NetworkManager::Inst().RequestBuyDungeonKeySlot();
}

void CGUI_DungeonWin::SlotPopupClose() {
  PlayerMgr::Inst().PlayMidAnimation();
  SlotClose();
}

// The handler for the back key. It must name the same method that SlotPopupOpen registered, so
// that the entry is taken off again whichever way the popup closes.
void CGUI_DungeonWin::SlotClose() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_DungeonWin::SlotClose});
  Hide("SlotAdd_Popup");
}
