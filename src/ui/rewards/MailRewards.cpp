/*
 * Applies the answer to a taken letter to the player's data and sums up what the popup will show.
 * GetMailItemOne finds the letter, Apply books its reward, and the letter leaves the list only if
 * that worked. Jewels, medals and courage also add to running totals. SettingMailPopUpCell lays
 * those out and counts them, OpenMailPopUp relies on that count, and CloseMailPopUp clears the
 * totals for the next round.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "engine/widgets/Widgets.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/rewards/CGUI_MailWin.h"
#include "ui/rewards/MailCell.h"

using NetCommon::MatterType;

namespace {

// In the order of the totals array in SettingMailPopUpCell, which uses one index for both.
constexpr std::array kTotalIcons = {"Dia_Icon", "Medal_Icon", "Brave_Icon"};

// An item that is already owned only brings up a notice. The unique id is stored only after
// InputItem has accepted the item.
void ReceiveItem(int index, int uid, const std::string& ownedAlready) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.IsHaveItem(index)) return player.ShowNotice("우편함", ownedAlready);
  if (!player.InputItem(index)) return;
  // Without its unique id it could not be equipped before the next login.
  for (const ItemPtr& record : player.ItemRecords(0)) record->UID = uid;
}

bool ReceiveHero(int uid, int index) {
  PlayerMgr& player = PlayerMgr::Inst();
  // A refusal ends it before anything on screen changes, and the false travels through Apply to
  // keep the letter in the list.
  if (!player.SetHeroTeam(uid, index, 1, 0, 0)) return false;
  player.RefreshHaveHero(index);

  const auto tabs = Window<CGUI_BottomWin>();
  const bool onHeroTab = tabs && tabs->GetNowBottomTab() == CGUI_BottomWin::kHeroTab;
  // The tab is marked only while the player is elsewhere; on the hero tab the open storage list is
  // rebuilt instead.
  if (!onHeroTab) CNGUIManager::GetInstance().SetHeroTabNewIcon(true);
  if (const auto heroes = Window<CGUI_HeroWin>()) {
    if (onHeroTab && heroes->NowType == SoldierScrollType::SoldierStorage) heroes->ScrollSetting(heroes->NowType);
    heroes->SetBarrackLimitLabel();
    heroes->SettingSoldierBarrackNewIcon(true);
  }
  player.OpenGetHeroPopUp(index, true);
  return true;
}

void ShowTotal(engine::Object& cell, std::string_view icon, const BigInteger& total) {
  cell.Active(true);
  cell.Find<engine::Label>("Value")->Text(total.ToString());
  // The cells are shared by all kinds, so the icons of the other kinds are switched off as well.
  for (const std::string_view name : kTotalIcons) cell.Find(name)->Active(name == icon);
}

}  // namespace

void CGUI_MailWin::GetMailItemOne(int64_t mailindex, MatterType type, int64_t value, int64_t randomvalue,
                                  const std::optional<BigInteger>& medal) {
  const auto found = std::ranges::find(MailList, mailindex, &MailCellData::IdentificationCode);
  // The value is bound as what the answer says it is, and the mail is taken as what the list said: if the two differ,
  // neither can be trusted, and the mail stays until the list is read again.
  if (found != MailList.end() && (*found)->RewardType != type) {
    Debug::LogError(Format("the mail {0} was listed as {1} and opened as {2}", mailindex,
                           NetCommon::EnumNameMatterType((*found)->RewardType), NetCommon::EnumNameMatterType(type)));
  } else if (found != MailList.end()) {
    // A copy of the pointer, not a reference into the list: it keeps the letter alive through
    // Apply and while its entry is erased.
    const std::shared_ptr<MailCellData> mail = *found;
    if (Apply(*mail, value, randomvalue, medal)) std::erase(MailList, mail);
  }
  ScrollSetting();
}

// What the numbers mean depends on the kind. For heroes `value` is the unique id and `randomvalue`
// the hero; for items it is the other way round. False comes only from a hero that could not be
// added.
bool CGUI_MailWin::Apply(const MailCellData& mail, int64_t value, int64_t randomvalue,
                         const std::optional<BigInteger>& medal) {
  PlayerMgr& player = PlayerMgr::Inst();
  const int number = static_cast<int>(value);
  if (IsHeroReward(mail.RewardType)) {
    // A ticket's answer names the hero that was drawn. When that is 0, the letter itself says
    // which hero it is.
    return ReceiveHero(number, static_cast<int>(randomvalue != 0 ? randomvalue : mail.Value));
  }
  switch (mail.RewardType) {
    case MatterType::Coin:
      // Coins are added to the gold, whereas the kinds below that set a balance take the answer as
      // the new balance.
      player.SetGold(GoodsType::Gold, SpendType::Plus, value);
      break;
    case MatterType::Jewel:
      player.Dia(number);
      player.MailDiaTemp += mail.Value;
      MailPopup_Total_Dia += mail.Value;
      break;
    case MatterType::Medal:
      if (!medal) break;
      // The answer holds the new balance, so the gain is the difference and must be taken before
      // the balance is overwritten: from 100 to 130 adds 30.
      MailPopup_Total_Medal += *medal - player.Medal();
      player.Medal(*medal);
      break;
    case MatterType::Courage:
      player.Brave = value;
      // The balance comes from the answer, but the popup counts the amount that the letter
      // promised.
      MailPopup_Total_Brave += mail.Value;
      break;
    case MatterType::Item:
      ReceiveItem(number, static_cast<int>(randomvalue), "가지고 있는 아이템이 있다.");
      break;
    case MatterType::Item_Artifact:
      ReceiveItem(number, static_cast<int>(randomvalue), LanguageM::GetTextValue("중복장비"));
      break;
    case MatterType::HeroTransTicket:
      // The names cross over: HeroTransTicket letters go to EvolveTicket, and HeroTransTicket2
      // letters to the player's HeroTransTicket.
      player.EvolveTicket = number;
      break;
    case MatterType::HeroTransTicket2:
      player.HeroTransTicket = number;
      break;
    default:
      break;
  }
  return true;
}

// Has to run after the letters are applied and before OpenMailPopUp, which opens nothing while the
// count is 0.
void CGUI_MailWin::SettingMailPopUpCell() {
  const std::array totals = {MailPopup_Total_Dia, MailPopup_Total_Medal, MailPopup_Total_Brave};
  MailPopup_Reward_Cnt = static_cast<int>(std::ranges::count_if(totals, [](const auto& total) { return total > 0; }));
  const bool two = MailPopup_Reward_Cnt == 2;
  Show("Count2", two);
  Show("Count3", !two);
  const Ref<engine::Object> cells = Find(two ? "Count2" : "Count3");
  // Cells may still be lit from an earlier popup, so all are hidden before the needed ones are
  // filled.
  for (engine::Object* cell : cells->Children()) cell->Active(false);

  // A single total takes the middle of three cells.
  int next = MailPopup_Reward_Cnt == 1 ? 1 : 0;
  for (int kind = 0; kind < Count(totals); ++kind) {
    // The cell index advances only for a total above 0, which leaves no gaps: jewels and courage
    // without medals fill cells 0 and 1 of Count2.
    if (totals[kind] > 0) ShowTotal(*cells->Child(next++), kTotalIcons[kind], totals[kind]);
  }
}

void CGUI_MailWin::OpenMailPopUp() {
  if (MailPopup_Reward_Cnt == 0) return;
  // The same object and method are given to RemoveBack on closing, so that the entry can be found
  // again.
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_MailWin::CloseMailPopUp});
  Show("Mail_PopUp");
}

void CGUI_MailWin::CloseMailPopUp() {
  // Without this, the next popup would count these rewards a second time.
  MailPopup_Total_Dia = MailPopup_Total_Medal = MailPopup_Total_Brave = 0;
  Hide("Mail_PopUp");
  PlayerMgr::Inst().RemoveBack({this, &CGUI_MailWin::CloseMailPopUp});
}
