/*
 * Shows one job in a recycled list row and carries out its taps: starting a run, opening the job,
 * and buying one level or a block of levels. What has to outlast the row, such as the level, the
 * end of the run and the seconds left for the block buttons, lives in the job's data. A purchase
 * takes the gold first, then reports the new level to the server and redraws from it. Progress
 * arrives from outside through the offered operations, most of which run only on the row that
 * shows the named job.
 */
#include "ui/rewards/QuestCell.h"

#include <limits>

#include "app/CNGUIManager.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "base/Format.h"
#include "core/Util.h"
#include "data/ProgressRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/LabelAlphaComponent.h"
#include "ui/rewards/CGUI_QuestInfoWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/LevelBlocks.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

const engine::LayoutComponent<QuestCell> kInLayouts("QuestCell");

constexpr int kMaxLevel = std::numeric_limits<int>::max();
constexpr float kBlockButtonSeconds = 2;
constexpr int kSmallBlock = 5;
// The right button offers this many once the left one offers kLargeBlock.
constexpr int kMediumBlock = 10;
constexpr int kLargeBlock = 100;

// The unit is the job's upgrade price and the block starts at its current level, so the result is
// outdated as soon as a level is bought.
BigInteger PriceOfLevels(const QuestCellData& job, int levels) {
  return LevelBlockPrice(job.CalcUpgradeGold(), job.UpgradeLevel, levels);
}

bool CanAfford(const BigInteger& price) {
  return price <= PlayerMgr::Inst().Gold();
}

// Nothing is sold during a reconnection: its snapshot would take the levels back, but not return their price.
bool Spend(const BigInteger& price) {
  // The connection is asked first, since SetGold would already take the gold. False means that
  // nothing was paid.
  return !NetworkManager::Inst().IsReconnectIng && PlayerMgr::Inst().SetGold(GoodsType::Gold, SpendType::Minus, price);
}

void SetLevel(QuestCellData& job, int level) {
  job.UpgradeLevel = level;
  // The level itself is sent, not the number of levels gained.
  NetworkManager::Inst().RequestAlbaLvUpdate(job.DB->Index, level);
}

// Can be repeated on an open job: the event is logged only at the first opening, and a level of 1
// or more is left alone.
void Unlock(QuestCellData& job) {
  if (!job.Use) engine::Analytics::Retention("QuestOpen", Format("QuestNum_{0}", job.DB->Index));
  job.Use = true;
  if (job.UpgradeLevel < 1) SetLevel(job, 1);
}

void FloatLevelUp(Ref<engine::Object> from) {
  const Ref<engine::Object> panel = ObjectPooling::Inst().GetObject("Level Up Panel");
  // Without a panel from the pool the effect is skipped; the purchase does not depend on it.
  if (!panel) return;
  const auto label = panel->Get<LabelAlphaComponent>();
  label->CreatePos = from;
  panel->Active(true);
  label->Go();
}

// The shop's gold offers follow the pay of the best job.
void RefreshShop() {
  if (const auto shop = Window<CGUI_ShopWin>()) shop->ScrollRefresh();
}

}  // namespace

void QuestCell::OnCreate() {
  m_Gauge = Find<engine::Sprite>("Guage Filled Sprite");
  m_TimeLabel = Find<engine::Label>("Guage Time Label");
  m_GoldCover = Find("Quest Gold Cover");
  m_GoldButton = OnClick("Quest Gold Sprite", &QuestCell::OnClickGold);
  OnClick("Now Quest Sprite", &QuestCell::OnClickTexture);
  OnClick("QuestInfo_Btn", &QuestCell::OpenQuestInfoWin);
  // The count is read at the time of the tap, so the button buys what the last SetUpgradeSprite
  // offered.
  OnClick("Left Upgrade Sprite", [this] { QuestUpgrade(levelcount); });
  OnClick("Right Upgrade Sprite", [this] { QuestUpgrade(righrlevelcount); });

  // Offered without the job filter, because a change of gold can alter the cover of every open
  // row.
  Offer("UpdateGoldSprite", Action(this, &QuestCell::UpdateGoldSprite));
  OfferForOwnJob("UpdateCell", [this](const CellUpdate& update) { UpdateCell(update); });
  OfferForOwnJob("UpdateGoldCell", [this](const CellUpdate& update) { SetCover(true, update.Value); });
  OfferForOwnJob("UpdateActiveTouch", [this](const CellUpdate&) { UpdateActiveTouch(); });
}

void QuestCell::OfferForOwnJob(std::string methodname, std::function<void(const CellUpdate&)> operation) {
  Offer(std::move(methodname), [this, operation](const CellUpdate& update) {
    // A row that has no job yet ignores the update.
    if (m_Data && m_Data->DB->Index == update.DBIndex) operation(update);
  });
}

void QuestCell::OnStep() {
  if (!m_Data || m_Data->EnableSecond <= 0) return;
  // Held at exactly 0, so the buttons are hidden in one frame, after which the first check ends
  // the step.
  m_Data->EnableSecond = std::max(m_Data->EnableSecond - engine::Time::RealDelta(), 0.f);
  if (m_Data->EnableSecond == 0) SetUpgradeSprite(false);
}

void QuestCell::UpdateData(std::shared_ptr<IReuseCellData> CellData) {
  // Has to be compared before the base class takes over the new data. A row that now shows another
  // job needs that job's block buttons if their time is still running.
  const bool recycled = CellData != m_Data;
  ListRow::UpdateData(std::move(CellData));
  if (recycled && m_Data && m_Data->EnableSecond > 0) SetUpgradeSprite(true);
}

void QuestCell::Refresh() {
  if (!m_Data) return;
  SetKey("Title Label", m_Data->DB->Name);
  SetSprite("Now Quest Sprite", m_Data->DB->Icon);
  m_TimeLabel->Text(Util::ParseSecond(m_Data->CalcEndTime()));
  // No run is going on, so the gauge is full.
  if (m_Data->EndTimeTick <= 0) m_Gauge->Fill = 1;
  Show("Level Label", m_Data->Use);
  Show("Peak_Efficiency", m_Data->Use && m_Data->Index == PlayerMgr::Inst().PeakeffiencyAlbaIndex);
  // The prompt to tap is for an open job that is neither running from a tap nor run automatically.
  SetActiveTouch(m_Data->Use && !m_Data->Click && !m_Data->Auto);
  AutoCoverSpriteCheage();

  if (const auto window = Window<CGUI_QuestWin>()) window->SettingTotalOpenGold();
  m_Data->Use ? ShowOpened() : ShowLocked();
  if (m_Data->EnableSecond <= 0) SetUpgradeSprite(false);
}

void QuestCell::ShowOpened() {
  // Comes before ShowLevel: it uncovers the gold button, and ShowLevel then covers it again if one
  // level is too dear.
  SetCover(false, false);
  SetText("Upgrade Plus Label", "+" + Util::ParseString(m_Data->CalcAddGold()));
  ShowLevel();
}

void QuestCell::ShowLocked() {
  // Judged by the total price, which includes the locked jobs before this one.
  SetCover(true, CanAfford(m_Data->QuestOpenTotalGold));
  SetText("Filled Gold Label", Util::ParseString(m_Data->DB->GetGold));
  SetText("Upgrade Plus Label", "");
  SetText("Upgrade Price Label", Util::ParseString(m_Data->QuestOpenTotalGold));
}

void QuestCell::ShowLevel() {
  SetText("Level Label", Format("Lv.{0}", m_Data->UpgradeLevel));
  SetText("Filled Gold Label", Util::ParseString(m_Data->CalcGetGold()));
  SetText("Upgrade Price Label", Util::ParseString(PriceOfLevels(*m_Data, 1)));
  UpdateGoldSprite();
}

void QuestCell::AutoCoverSpriteCheage() {
  const bool byCard = m_Data->DB->Index <= PlayerMgr::Inst().CardAutoIndex;
  SetSprite("AutoCoverSprite", byCard ? "card_passive" : "auto_quest_cover");
  Show("AutoCover", m_Data->Use && m_Data->Auto);
}

// There are three looks. An open job has no cover, a locked one within reach shines with a blue
// button, and a locked one out of reach has a gray, covered button that takes no tap. The picture
// can be tapped only when the job is open.
void QuestCell::SetCover(bool cover, bool insertquest) {
  const bool forSale = cover && insertquest;
  const bool tooDear = cover && !insertquest;
  Show("Cover Sprite", cover);
  Show("Open Label", cover);
  Show("Upgrade Face", !cover);
  Show("ShineCover", forSale);
  SetSprite("Quest Gold Sprite", forSale ? "btn_blue" : "btn_gray");
  m_GoldCover->Active(tooDear);
  engine::Listener::Of(m_GoldButton).Enabled(!tooDear);
  engine::Listener::Of(Find("Now Quest Sprite")).Enabled(!cover);
}

void QuestCell::SetActiveTouch(bool active) {
  Show("Touch_Label_BG", active);
}

void QuestCell::UpdateCell(const CellUpdate& update) {
  m_Gauge->Fill = update.Progress;
  m_TimeLabel->Text(update.Time);
  // Only switches the prompt on; switching it off is left to UpdateActiveTouch and to the tap on
  // the picture.
  if (update.Value) SetActiveTouch(true);
}

void QuestCell::UpdateGoldSprite() {
  // A locked row is left out, since its gold cover follows the opening price set by SetCover.
  if (m_Data && m_Data->Use) m_GoldCover->Active(!CanAfford(PriceOfLevels(*m_Data, 1)));
}

void QuestCell::UpdateActiveTouch() {
  SetActiveTouch(false);
  Hide("ShineCover");
  AutoCoverSpriteCheage();
}

void QuestCell::OnClickTexture() {
  // A tick other than 0 means a run has been started, and a second tap must not move its end. The
  // tutorial comes through here as well.
  if (m_Data->EndTimeTick != 0) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  m_Data->Click = true;
  m_Data->EndTimeTick = player.GameTime.AddSeconds(m_Data->CalcEndTime()).Ticks();
  SetActiveTouch(false);
}

void QuestCell::OnClickGold() {
  PlayerMgr::Inst().PlayMidAnimation();
  m_Data->Use ? BuyOneLevel() : OpenJob();
}

void QuestCell::OpenQuestInfoWin() {
  const auto details = Window<CGUI_QuestInfoWin>();
  if (!details || Find("Right Upgrade Sprite")->Active()) return;
  OpenWindow<CGUI_QuestInfoWin>();
  details->SettingQuestInfomation(*m_Data);
}

void QuestCell::BuyOneLevel() {
  // At the highest int the next level would overflow, so this is checked before any gold is spent.
  if (m_Data->UpgradeLevel == kMaxLevel || !BuyLevels(1)) return;
  SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
  RefreshShop();
}

// The price covers the locked jobs before this one, which open with it.
void QuestCell::OpenJob() {
  if (!Spend(m_Data->QuestOpenTotalGold)) return;
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
  PlayerMgr& player = PlayerMgr::Inst();
  Unlock(*m_Data);
  // With OpenQuestIndex at 2 and this job at 5, positions 2, 3 and 4 are unlocked; 2 is open
  // already and stays unchanged. A negative index starts at 0.
  for (int position = std::max(player.OpenQuestIndex(), 0); position < m_Data->Index; ++position) {
    Unlock(*player.Quest[position]);
  }
  // The larger value is kept, so the index cannot move back.
  player.OpenQuestIndex(std::max(player.OpenQuestIndex(), m_Data->Index));

  // Several rows may have changed, so redrawing this one would not be enough.
  if (const auto window = Window<CGUI_QuestWin>()) window->RefreshRows();
  RefreshShop();
  player.CheckPeakEfficiencyAlba();
}

// The price is computed from the old level, so paying comes before SetLevel. The labels and the
// next blocks are computed from the new level, so they come after it.
bool QuestCell::BuyLevels(int levels) {
  if (!Spend(PriceOfLevels(*m_Data, levels))) return false;
  SetLevel(*m_Data, m_Data->UpgradeLevel + levels);
  ShowLevel();
  m_Data->EnableSecond = kBlockButtonSeconds;
  SetUpgradeSprite(true);
  FloatLevelUp(m_GoldButton);
  PlayerMgr::Inst().CheckPeakEfficiencyAlba();
  return true;
}

// Both blocks stay in sight for their moment; one that the gold does not reach is covered, and cannot be tapped.
void QuestCell::SetUpgradeSprite(bool isActive) {
  // Cleared first, so that every early return below leaves buttons that buy nothing.
  levelcount = righrlevelcount = 0;
  Show("Left Upgrade Sprite", isActive);
  Show("Right Upgrade Sprite", isActive);
  if (!isActive || !m_Data->Use) return;
  // This close to the highest int the blocks are no longer offered.
  if (m_Data->UpgradeLevel >= kMaxLevel - kMediumBlock) {
    Hide("Left Upgrade Sprite");
    return Hide("Right Upgrade Sprite");
  }
  // Short of even the small block, both are covered.
  const bool open = CanAfford(PriceOfLevels(*m_Data, kSmallBlock));
  const int left =
      open ? LargestLevelBlock(m_Data->CalcUpgradeGold(), m_Data->UpgradeLevel, PlayerMgr::Inst().Gold()) : 0;
  // With gold for 300 levels the buttons offer 300 and 10, with gold for 90 they offer 90 and 5.
  // If it reaches 5 but not 10, the left block is 0 and only the right one is open.
  const int right = left >= kLargeBlock ? kMediumBlock : kSmallBlock;
  if (ShowBlock("Left", left, open)) levelcount = left;
  if (ShowBlock("Right", right, open)) righrlevelcount = right;
}

bool QuestCell::ShowBlock(std::string_view side, int levels, bool open) {
  const BigInteger price = PriceOfLevels(*m_Data, levels);
  SetText(Format("{0} Upgrade Plus Label", side), Format("Lv+{0}", levels));
  SetText(Format("{0} Upgrade Price Label", side), Util::ParseString(price));
  // A block of 0 levels costs 0 and would pass as affordable, so the price must be above 0.
  const bool affordable = open && price > 0 && CanAfford(price);
  Show(Format("{0} Upgrade Cover Sprite", side), !affordable);
  return affordable;
}

void QuestCell::QuestUpgrade(int upgradelevel) {
  // Even a tap that buys nothing keeps the buttons in sight for another two seconds.
  m_Data->EnableSecond = kBlockButtonSeconds;
  // Subtracting from the limit avoids the overflow that adding to the level could cause.
  if (upgradelevel < 1 || m_Data->UpgradeLevel >= kMaxLevel - upgradelevel) return;
  SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
  if (!BuyLevels(upgradelevel)) SetUpgradeSprite(false);
}
