/*
 * Applies the server's answer to a rebirth. ReBirth starts the effect and schedules StartNewRun,
 * then takes over the medals, jewels and rebirth values, puts stage, hero levels and jobs back to
 * their start and refreshes the windows. StartNewRun later moves on to the stage and reopens the
 * rebirth window, which RefreshScreens has closed, in its Info form.
 */
#include "app/CNGUIManager.h"
#include "core/Util.h"
#include "data/Rules.h"
#include "engine/animation/Tween.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/Stored.h"
#include "protocol/Read.h"
#include "protocol/Stage_generated.h"
#include "stage/StageMgr.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/rewards/RebirthEffect.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

constexpr int kStartingGold = 10;
constexpr float kEffectSeconds = 5;

void StartNewRun() {
  if (const auto window = Window<CGUI_RebirthWin>()) {
    StageMgr::Inst().NextStage(false, false);
    StageMgr::Inst().StageStart();
    // Set before the window opens again, so that it opens as the info view.
    window->IsRebirth = RebirthWinType::Info;
    OpenWindow<CGUI_RebirthWin>();
  }
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->ClearPassiveBtn();
}

void ResetGoldLevels(const HeroList& heroes) {
  // Hero records are shared between lists, so one hero can be reset several times; that does no
  // harm, as the level is set and not lowered. The lists must hold no null records.
  for (const HeroPtr& hero : heroes) hero->Level = 1;
}

void RefreshScreens() {
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->ScrollSetting(SoldierScrollType::Soldier);
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->Reset();
  if (const auto shop = Window<CGUI_ShopWin>()) shop->ScrollRefresh();
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->TouchTab(nullptr);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetProfileData();
  CloseWindow<CGUI_RebirthWin>();
  CNGUIManager::GetInstance().RefreshUIDia();
  CNGUIManager::GetInstance().RefreshUIMedal();
}

}  // namespace

void PlayerMgr::RebirthLevel(int value) {
  Store("RebirthLevel", m_RebirthLevel, value);
}

void PlayerMgr::RebirthCount(int value) {
  Store("RebirthCount", m_RebirthCount, value);
}

void PlayerMgr::RebirthTotalMedalCount(const std::string& value) {
  Store("RebirthTotalMedalCount", m_RebirthTotalMedalCount, value);
}

int PlayerMgr::RebirthMedalBuff() const {
  return Rules::RebirthMedalBuff(m_RebirthLevel);
}

int PlayerMgr::RebirthAttackdBuff() const {
  return Rules::RebirthAttackBuff(m_RebirthLevel);
}

BigInteger PlayerMgr::RevivalHonor() const {
  return Rules::RevivalHonor(m_Stage);
}

void PlayerMgr::ReBirth(const NetCommon::ResponseRevival& respon) {
  PlayRebirthEffect(kEffectSeconds);
  engine::Tween::Delay(kRebirthFlashDelay, StartNewRun).RealTime();

  // An amount that can't be parsed counts as the present balance, which makes the gain zero.
  const BigInteger medals = Util::TryParseBigInteger(NetCommon::OrEmpty(respon.RemainMedal()), 10).value_or(m_Medal);
  const BigInteger gainedBefore = Util::TryParseBigInteger(m_RebirthTotalMedalCount).value_or(0);
  // Must run before SetMedal, since the gain is the new balance less the old one. With a total of
  // 100, 40 medals held and 70 in the answer, the total becomes 130.
  RebirthTotalMedalCount(Util::ParseString(gainedBefore + medals - m_Medal));
  Dia(respon.RemainJewel());
  SetMedal(medals);

  RebirthCount(respon.RevivalCount());
  RebirthLevel(respon.Level());
  RebirthElemental = Rules::ElementOfAttribute(respon.Attribute());
  MaxRebirthStage(respon.HighStage());
  SendGoogleStageRanking();
  Stage(1);
  SetBoxStage(true);

  for (const HeroList& squad : HeroSquadarr) ResetGoldLevels(squad);
  ResetGoldLevels(HeroTeamTotal);
  ResetGoldLevels(HeroTeam);
  RestartJobs();
  RefreshScreens();

  // Clearing first keeps the old run's gold out of the new balance.
  Gold(0);
  SetGold(GoodsType::Gold, SpendType::Plus, kStartingGold);
}
