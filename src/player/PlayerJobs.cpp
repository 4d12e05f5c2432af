/*
 * Manages the part-time jobs: building the list, finding the best earner, working out gold offers
 * and keeping countdowns on the device. BestJob feeds the efficiency mark and the offers, so both
 * rest on the same ranking of opened jobs. Countdowns are stored by list position rather than
 * catalogue index, so the order of Quest has to stay the same between saving and loading.
 */
#include <algorithm>
#include <optional>

#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "player/Stored.h"
#include "ui/rewards/CGUI_QuestWin.h"

namespace {

constexpr int kGoldOfferSeconds = 300;
constexpr int kJewelOfferFactor = 20;

std::string SecondsKey(int position) {
  return Format("QuestSec_{0}", position);
}

// The position of the first opened job with the most gold per second, unless none earns any.
std::optional<int> BestJob(const QuestList& jobs) {
  std::optional<int> best;
  BigInteger bestRate;
  for (int position = 0; position < Count(jobs); ++position) {
    const BigInteger rate = jobs[position]->Use ? jobs[position]->GoldPerSecond() : 0;
    // An equal rate does not replace the best, so the earlier job wins a tie.
    if (rate <= bestRate) continue;
    best = position;
    bestRate = rate;
  }
  return best;
}

}  // namespace

void PlayerMgr::AutoQuestIndex(int value) {
  Store("AutoQuestIndex", m_AutoQuestIndex, value);
}

void PlayerMgr::OpenQuestIndex(int value) {
  Store("OpenQuestIndex", m_OpenQuestIndex, value);
}

QuestCellData& PlayerMgr::AddJob(const DBQuest& db, int level) {
  QuestCellData& job = *Quest.emplace_back(std::make_shared<QuestCellData>());
  job.Index = Count(Quest) - 1;
  job.DB = &db;
  job.UpgradeLevel = level;
  job.Use = level > 0;
  // Decided once, at creation, so AutoQuestIndex has to be set before jobs are added; a later
  // change does not reach this flag.
  job.Auto = db.Index < m_AutoQuestIndex;
  return job;
}

void PlayerMgr::RestartJobs() {
  Quest.clear();
  OpenQuestIndex(-1);
  // With 2, jobs of catalogue index 0 and 1 run by themselves after a restart.
  AutoQuestIndex(2);
  for (const DBQuest& db : DBMgr::Inst().GetAll<DBQuest>()) {
    const QuestCellData& job = AddJob(db, 0);
    // Overwrites the saved seconds, or the restarted job could resume its old countdown.
    ResetQuestTick(job.Index, job);
  }
  CacluCardGet(false);
}

void PlayerMgr::CheckPeakEfficiencyAlba() {
  // Falls back to the first job when none earns, whereas GetADVGoldIndex keeps the previous
  // choice.
  const int best = BestJob(Quest).value_or(0);
  if (best == PeakeffiencyAlbaIndex) return;
  PeakeffiencyAlbaIndex = best;
  if (const auto window = Window<CGUI_QuestWin>()) window->RefreshRows();
}

int PlayerMgr::GetADVGoldIndex() {
  PeakeffiencyAlbaIndex = BestJob(Quest).value_or(PeakeffiencyAlbaIndex);
  return PeakeffiencyAlbaIndex;
}

BigInteger PlayerMgr::ADVGold(bool isDia) const {
  const std::optional<int> best = BestJob(Quest);
  // At 10 gold per second the offer is 3000, or 60000 for jewels. With no earning job it is 1, so
  // an offer is never empty.
  const BigInteger gold = best ? Quest[*best]->GoldPerSecond() * kGoldOfferSeconds : 1;
  return isDia ? gold * kJewelOfferFactor : gold;
}

BigInteger PlayerMgr::AllQuestGold() const {
  constexpr int period = Constant::QuestGoldSec;
  BigInteger sum;
  for (const auto& job : Quest) {
    if (!job->Use) continue;
    const int seconds = std::max(job->DB->Time, 1);
    // Whole-number ratios: with a period of 30, a 10 second job counts three times and a 20 second
    // job once, while a 90 second job gives a third of its gold. Raising the time to 1 avoids a
    // division by zero.
    sum += seconds < period ? job->CalcGetGold() * (period / seconds) : job->CalcGetGold() / (seconds / period);
  }
  return std::max<BigInteger>(sum, 1);
}

void PlayerMgr::SaveQuestSeconds() {
  for (int position = 0; position < Count(Quest); ++position) {
    const QuestCellData& job = *Quest[position];
    if (!job.Use) continue;
    const int64_t left = (DateTime(job.EndTimeTick) - GameTime).Ticks() / TimeSpan::kTicksPerSecond;
    // A job whose end has passed is saved with a full run.
    engine::Plain().Set(SecondsKey(position), ToText(left > 0 ? left : job.CalcEndTime()));
  }
}

int64_t PlayerMgr::LoadQuestSeconds(int idx, const QuestCellData& data) const {
  // A missing or unreadable value starts a full run.
  return Text::ParseInt64(engine::Plain().Text(SecondsKey(idx))).value_or(data.CalcEndTime());
}

void PlayerMgr::ResetQuestTick(int idx, const QuestCellData& data) {
  engine::Plain().Set(SecondsKey(idx), ToText(data.CalcEndTime()));
}
