// Answers about the hero market, gold levels, squads and their slots, and the collection book.
#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "protocol/Heroes_generated.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_BottomWin.h"

using namespace NetCommon;

namespace {

void OnShakeHeroMarket(const ResponseShakeHeroMarket& answer) {
  const auto window = ShownWindow<CGUI_HeroWin>();
  if (Refused(answer.Result())) {
    // A refused shake changes neither offers nor jewels, but the doors of a shown window have to
    // be put back.
    if (window) window->ResetDoorPos(false);
    return;
  }

  PlayerMgr& player = PlayerMgr::Inst();
  TakeJewelBalance(answer.RemainJewel());
  const std::array offers = {answer.Unit1(), answer.Unit2(), answer.Unit3(), answer.Unit4(), answer.Unit5()};
  // The old offers go first, so that none of them stays beside the new five.
  player.SoldierBuy.clear();
  // The second argument marks the last row: with five offers, rows 0 to 3 pass false and row 4
  // passes true.
  for (int row = 0; row < Count(offers); ++row) player.SoldierBuyListChange(offers[row], row == Count(offers) - 1, row);
  player.SoldierChangeTime(DateTime(answer.ShakeTime()).AddSeconds(Constant::SoldierChangeTimeSec));

  const auto tabs = Window<CGUI_BottomWin>();
  // The doors are reset only if the hero window was shown and the hero tab is the one selected;
  // otherwise the new offers are just stored.
  if (window && tabs && tabs->GetNowBottomTab() == CGUI_BottomWin::kHeroTab) window->ResetHeroDoor();
}

// The offer's own record becomes the owned hero.
void TakeOffer(const ResponseBuyHero& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto offer = std::ranges::find(player.SoldierBuy, answer.MarketID(), &HeroCellData::MarketIndex_);
  // Without a matching offer no hero is added, yet OnBuyHero still takes over the balances.
  if (offer == player.SoldierBuy.end()) return;
  // The pointer is copied out because the erase below makes the iterator invalid.
  const HeroPtr hero = *offer;
  player.SoldierBuy.erase(offer);
  // The uid is set before the record joins the owned lists, which are searched by uid.
  hero->UID = answer.HeroPK();
  hero->Type = {};
  hero->ScrollType = SoldierScrollType::SoldierStorage;
  // Both lists receive the same pointer, so a change made to the record through one is seen
  // through the other.
  player.HeroTeamTotal.push_back(hero);
  player.HeroTeam.push_back(hero);

  CNGUIManager::GetInstance().SetHeroTabNewIcon(true);
  CNGUIManager::GetInstance().SettingSoldierBarrackNewIcon(true);
  player.OpenGetHeroPopUp(answer.HeroID(), true);
}

void OnBuyHero(const ResponseBuyHero& answer) {
  engine::Analytics::Retention("BuyHero");
  // The bought offer has to leave SoldierBuy before the window lays out that list again below.
  TakeOffer(answer);
  PlayerMgr& player = PlayerMgr::Inst();
  TakeMedalBalance(answer.RemainMedal());
  player.Dia(answer.RemainJewel());
  if (const auto window = Window<CGUI_HeroWin>()) window->ScrollSetting(SoldierScrollType::SoldierBuy);
  CNGUIManager::GetInstance().RefreshUIDia();
  CNGUIManager::GetInstance().RefreshUIMedal();
  player.RefreshHaveHero(answer.HeroID());
}

// Raises the record to the given level and adds a passive slot for each limit crossed on the way.
// A second call with the same level adds nothing, since the record has reached it by then.
void RaiseGoldLevel(HeroCellData& record, int level) {
  for (int slot = 0; slot < Count(Constant::LevelLimit); ++slot) {
    const int limit = Constant::LevelLimit[slot];
    // A limit counts when it lies above the old level and not above the new one. With a limit of
    // 20, going from 15 to 25 adds its slot, as does 19 to 20, but 20 to 25 does not. One raise
    // may cross several limits.
    if (record.Level < limit && limit <= level) record.GetPassiveList.push_back(slot);
  }
  // Written last, because the loop compares against the old level.
  record.Level = level;
}

void OnReinforceHeroFromGold(const ResponseReinforceHeroFromGold& answer) {
  const auto window = Window<CGUI_HeroWin>();
  const bool granted = !Refused(answer.Result());
  // The window is told of a refusal too, which is why this handler is registered under Always.
  if (window) window->SettleLevelUp(answer.HeroUID(), granted);
  if (!granted) return;

  const PlayerMgr& player = PlayerMgr::Inst();
  for (const HeroPtr& record : player.HeroRecords(answer.HeroUID())) RaiseGoldLevel(*record, answer.Level());
  // A hero of the waiting room is reported twice.
  for (const HeroList* list : {&player.HeroTeamTotal, &player.HeroTeam}) {
    if (FindByUid(*list, answer.HeroUID())) engine::Analytics::Retention("ReinforceHero", "Gold");
  }
  RefreshHeroesAndJobs();
  if (window) window->RefreshUpgrades();
}

void OnCollection(const ResponseCollection& answer) {
  // A list that is absent from the answer counts as empty, and since assign replaces the whole
  // content, it clears what was marked before.
  const auto& heroes = OrEmpty(answer.HeroCollection());
  const auto& items = OrEmpty(answer.ItemCollection());
  PlayerMgr::Inst().CollectHeroCheck.assign(heroes.begin(), heroes.end());
  PlayerMgr::Inst().CollectItemCheck.assign(items.begin(), items.end());
}

// The common end of both slot purchases. Callers store the new slot count first, so that the
// labels refreshed here can show it.
void FinishSlotPurchase(std::string_view event, int remainJewel) {
  engine::Analytics::Retention(event);
  TakeJewelBalanceAndJobCover(remainJewel);
  if (const auto window = Window<CGUI_HeroWin>()) {
    window->SlotPopupClose();
    window->SetHeroSlotLabel();
    window->SetBarrackLimitLabel();
  }
}

void OnBuyHeroSlot(const ResponseBuyHeroSlot& answer) {
  // The answer gives the total number of slots, not how many were added.
  PlayerMgr::Inst().SlotDeckCount = answer.SlotAmonut();
  FinishSlotPurchase("BuyHeroSlot", answer.RemainJewel());
}

void OnBuyHeroWaitSlot(const ResponseBuyHeroWaitSlot& answer) {
  PlayerMgr::Inst().SlotTeamCount = answer.WaitSlotAmonut();
  FinishSlotPurchase("BuyHeroWaitSlot", answer.RemainJewel());
}

void OnChangeHeroSlot(const ResponseChangeHeroSlot& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Use decides where the hero is looked for: 1 means HeroTeam, any other value means Hero(). If
  // he is not in that list, nothing is changed.
  const HeroPtr hero = FindByUid(answer.Use() == 1 ? player.HeroTeam : player.Hero(), answer.HeroUID());
  if (!hero) return;
  player.SoldierChange(hero);
  RefreshHeroesAndJobs();
}

void OnChangeSquad(const ResponseChangeSquad& answer) {
  PlayerMgr::Inst().MoveSquadSlot(answer.SquadNum());
}

}  // namespace

// The handlers under Always check the result themselves, because the hero window needs settling
// after a refusal as well.
void AddSquadAnswers(AnswerTable& table) {
  table.Always(OnShakeHeroMarket);
  table.OnSuccess(OnBuyHero);
  table.Always(OnReinforceHeroFromGold);
  table.OnSuccess(OnCollection);
  table.OnSuccess(OnBuyHeroSlot);
  table.OnSuccess(OnBuyHeroWaitSlot);
  table.OnSuccess(OnChangeHeroSlot);
  table.OnSuccess(OnChangeSquad);
}
