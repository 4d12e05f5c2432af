/*
 * Checks a draw, marks it as under way and asks the server for it. Init gives each machine two
 * buttons, one for each currency, which lead to OnClickDraw, while the gauge icon has its own
 * handler that asks for no price. Both handlers pass through BeginDraw, whose isProgressGacha flag
 * turns away further clicks. Update refreshes the balances, the free draw's labels and the
 * countdown, and ends a waiting draw when the connection is lost.
 */
#include "ui/shop/CGUI_GachaWin.h"

#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/Matter.h"
#include "data/ShopRules.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Countdown.h"
#include "ui/common/Shortage.h"
#include "ui/items/ItemTrade.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/shop/CGUI_ShopWin.h"

using NetCommon::MatterType;
using Rules::GachaKind;

namespace {

constexpr const char* kTitle = "가챠";
constexpr int kArtifactStage = 51;

struct Machine {
  GachaKind kind;
  const char* name;
};

constexpr Machine kMachines[] = {
    {GachaKind::Hero, "Char"}, {GachaKind::PremiumHero, "Char_Premium"}, {GachaKind::Item, "Item"}};

// The result is false in every case, so that a check can be written as its condition or this call.
bool ShowShortage(const char* key) {
  PlayerMgr& player = PlayerMgr::Inst();
  const Action close(&player, &PlayerMgr::ClosePopup);
  player.SetPopupAndOpen(kTitle, LanguageM::GetTextValue(key), close, close, true, false, true);
  return false;
}

// Each check tells the player why it fails.
bool CheckGauge() {
  // A full gauge stops a draw until its points are spent through the gauge icon.
  return PlayerMgr::Inst().BravePoint < Rules::GaugeSize() || ShowShortage("용기코인포인트최대");
}

// Any currency but courage is checked against the jewels.
bool CheckBalance(MatterType currency, int price) {
  const PlayerMgr& player = PlayerMgr::Inst();
  if (currency == Matter::Courage) return player.Brave >= price || ShowShortage("용기코인부족");
  if (player.Dia() < price) ShowJewelShortage(kTitle);
  return player.Dia() >= price;
}

// Every loadout must have room, and the first without it ends the check.
bool CheckRoomForItem() {
  for (int loadout = 0; loadout < PlayerMgr::kSquadCount; ++loadout) {
    if (!CheckStorageRoom(loadout)) return false;
  }
  return true;
}

// The checks run in the order gauge, balance, room and stop at the first failure, so the player is
// told one reason at a time. A free hero draw skips the balance.
bool CheckDraw(GachaKind kind, MatterType currency) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (kind == GachaKind::Hero && player.IsFreeGacha) {
    return currency == Matter::Jewel ? player.CheckRoomForHero() : CheckGauge();
  }
  return CheckGauge() && CheckBalance(currency, Rules::GachaOf(kind).Price) &&
         (kind == GachaKind::Item ? CheckRoomForItem() : player.CheckRoomForHero());
}

void OnClickItemBtnCover() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Having nothing left to win comes first, since reaching the stage would not help then.
  if (!CGUI_GachaWin::HasItemsToWin()) return player.ShowNotice(kTitle, LanguageM::GetTextValue("장비가챠에러"));
  player.ShowNotice("dd", LanguageM::Format("1000스테이지개방", kArtifactStage));
}

void OnClickMoveShopBtn() {
  const auto shop = Window<CGUI_ShopWin>();
  if (!shop) return;
  PlayerMgr::Inst().AllBackClearEndMoveShop();
  shop->SetMove(ShopCategory::Event);
}

void CheckGachaOnlyHero() {
  std::vector<int>& exclusive = EventManager::Inst().listBraveOnlyHeroIndex;
  // Emptied first, as this runs at each opening and would otherwise list the heroes twice.
  exclusive.clear();
  for (const DBHero& hero : DBMgr::Inst().GetAll<DBHero>()) {
    if (hero.IsBraveGachaOnly) exclusive.push_back(hero.Index);
  }
}

// Three spaces part the entries, with none before the first. Grade 3 at 5 percent becomes
// "[ffc93c]3★[-] 5%".
std::string OddsText(const Rules::Gacha& gacha) {
  std::string text;
  for (const auto [grade, percent] : gacha.Odds) {
    text += Format("{0}[ffc93c]{1}★[-] {2}%", text.empty() ? "" : "   ", grade, percent);
  }
  return text;
}

}  // namespace

void CGUI_GachaWin::Init() {
  INGUIWin::Init();
  for (const Machine& machine : kMachines) {
    const Rules::Gacha& gacha = Rules::GachaOf(machine.kind);
    const std::string name = machine.name;
    for (const auto& [button, currency] : {std::pair("_Btn_dia", Matter::Jewel), {"_Btn", Matter::Courage}}) {
      // The kind and the currency are captured by value because the click comes long after these
      // loops have ended.
      OnClick(name + button, [this, kind = machine.kind, currency = currency] { OnClickDraw(kind, currency); });
      SetText(name + button + "/" + name + "_Btn_Title", ToText(gacha.Price));
    }
    SetText(name + "_Points", Format("+{0}", gacha.Points));
    if (!gacha.Odds.empty()) SetText(name + "_Odds", OddsText(gacha));
  }
  OnClick("Item_Btn_Cover", OnClickItemBtnCover);
  OnClick("Item_Btn_Cover_dia", OnClickItemBtnCover);
  OnClick("GiftIcon", &CGUI_GachaWin::OnClickBonusGuageIcon);
  OnClick("MoveShop_Btn", OnClickMoveShopBtn);
  OnClick("Gacha_Win_CloseBtn", &CGUI_GachaWin::Close);
}

void CGUI_GachaWin::Open() {
  INGUIWin::Open();
  SetLocalizing();
  // The covers lie over the item buttons while the lobby's equipment tab is not open.
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) SettingItemBtnCover(!lobby->IsOpenEquipTab);
  ResetAllSpineAni();
  CheckGachaOnlyHero();
  SettingGachaOnlyHero();
  UpdateBraveGachaBonusGuage();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_GachaWin::Close});
}

void CGUI_GachaWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_GachaWin::Close});
  INGUIWin::Close();
}

void CGUI_GachaWin::Update() {
  // No answer will come to end this draw.
  if (m_AwaitsAnswer && !NetworkManager::Inst().IsConnect) ResetSpineAni();

  PlayerMgr& player = PlayerMgr::Inst();
  SetText("Jewel_Balance", ToText(player.Dia()));
  SetText("Courage_Balance", ToText(player.Brave));
  const bool isFree = player.DailyGachaInit();
  // While the daily draw is free, this replaces the hero price that Init wrote, on both buttons.
  const std::string price = isFree ? "Free" : ToText(Constant::HeroGachaPrice);
  SetText("Char_Btn/Char_Btn_Title", price);
  SetText("Char_Btn_dia/Char_Btn_Title", price);
  Show("Char_Btn_New", isFree);
  Show("Char_Btn_Dia_New", isFree);
  Show("Next_Free_Group", !isFree);
  // The last second of the current game day, 23:59:59. At 21:30:00 the countdown therefore starts
  // from 2 hours, 29 minutes and 59 seconds.
  const DateTime lastSecond = player.GameTime.Date().AddDays(1).AddSeconds(-1);
  SetText("DailyGachaTime", isFree ? "" : CountdownText(lastSecond - player.GameTime));
}

void CGUI_GachaWin::SetLocalizing() {
  SetText("GachaOnly_Hero_Group/Title_Label", LanguageM::Format("용기코인영웅", Constant::GachaOnlyHeroSeoson));
}

void CGUI_GachaWin::SettingGachaOnlyHero() {
  Hide("GachaOnly_Hero_Group");
}

void CGUI_GachaWin::SettingItemBtnCover(bool isActive_) {
  Show("Item_Btn_Cover", isActive_);
  Show("Item_Btn_Cover_dia", isActive_);
}

// Carried and stored artifacts count together: with 40 in the catalogue, 30 carried and 10 stored
// leave nothing to win.
bool CGUI_GachaWin::HasItemsToWin() {
  const PlayerMgr& player = PlayerMgr::Inst();
  return player.Item.size() > player.List_ItemInventory().size() + player.List_ItemStorage.size();
}

void CGUI_GachaWin::OnClickDraw(GachaKind kind, MatterType currency) {
  // The draw under way is tested first, so a click during it brings up no notice.
  if (isProgressGacha || !CheckDraw(kind, currency)) return;
  BeginDraw(kind);
  NetworkManager::Inst().RequestBuyInCourageShop(static_cast<int>(kind), currency);
}

void CGUI_GachaWin::OnClickBonusGuageIcon() {
  if (isProgressGacha) return;
  PlayerMgr& player = PlayerMgr::Inst();
  // The opposite of CheckGauge: here the gauge has to be full, and its points take the place of a
  // price.
  if (player.BravePoint < Rules::GaugeSize()) {
    return player.ShowNotice("", LanguageM::GetTextValue("용기코인포인트부족"));
  }
  BeginDraw(GachaKind::PremiumHero);
  NetworkManager::Inst().RequestBuyCouragePoint();
}

// Called before the request is sent, so the buttons are already blocked when the answer comes.
// m_AwaitsAnswer lets Update end the draw if the connection drops, as the block would otherwise
// remain.
void CGUI_GachaWin::BeginDraw(GachaKind kind) {
  PlayerMgr::Inst().PvpBraveGachaBuyCheck = static_cast<uint8_t>(kind);
  isProgressGacha = true;
  m_AwaitsAnswer = true;
}
