// While the game is closed the squad climbs back toward its highest stage and the automatic jobs keep paying.
#include <algorithm>

#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "data/Rules.h"
#include "data/TextRecords.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "stage/CameraMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_OfflineWin.h"

namespace {

// During these phases IdleAction stops at once, so stage and gold stay as they are.
bool IsLessonRunning() {
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  return phase == TutorialPhase::Tutorial_Skill || phase == TutorialPhase::Tutorial_GiveHero ||
         phase == TutorialPhase::Tutorial_ReinforceHero;
}

// Pays whole job cycles only: 100 seconds away with a 30 second job gives 3 payouts, and the other
// 10 seconds are dropped. A job time below 1 counts as 1 to avoid dividing by zero, and the total
// is at least 1 even when no job is automatic.
BigInteger AutomaticJobGold(const QuestList& jobs, TimeSpan away) {
  const int64_t seconds = away.Ticks() / TimeSpan::kTicksPerSecond;
  BigInteger gold;
  for (const auto& job : jobs) {
    if (job->Use && job->Auto) gold += job->CalcGetGold() * (seconds / std::max(job->CalcEndTime(), 1));
  }
  return std::max<BigInteger>(gold, 1);
}

// IdleAction hands this to the fade after storing the new stage, so the field is set up for the
// stage reached while away.
void RebuildField() {
  PlayerMgr& player = PlayerMgr::Inst();
  StageMgr& stage = StageMgr::Inst();
  player.Reset();
  CameraMgr::Inst().Reset();
  stage.State = StageState::None;
  player.StageCardGetCheck();
  stage.SetStage(player.Stage(), false);
  stage.StageStart();
}

// Hours are the total and do not wrap into days: 26 hours, 5 minutes and 9 seconds reads 26:05:09.
std::string ClockText(TimeSpan span) {
  return Format("{0}:{1}:{2}", ToInt(span.TotalHours()), ToPadded(span.Minutes(), 2), ToPadded(span.Seconds(), 2));
}

}  // namespace

// The tick marks the start of the absence. False is returned only during a lesson; an absence
// without a full minute, or a tick later than GameTime, returns true and changes nothing.
bool PlayerMgr::IdleAction(int64_t tick) {
  if (IsLessonRunning()) return false;
  const TimeSpan away = GameTime - DateTime(tick);
  const int minutesAway = ToInt(away.TotalMinutes());
  if (minutesAway <= 0) return true;
  AllBackClear();

  // Keep the starting stage before Stage() moves it, since the climb gold, the server notice and
  // the window all need it.
  const int before = m_Stage;
  const int highest = std::max(m_Max_Rebirth_Stage, 1);
  // The cap limits the climb only; the job gold below is worked out from the whole absence.
  const int minutesClimbed = before < highest ? std::min(minutesAway, Rules::kMaxOfflineMinutes) : 0;
  if (minutesClimbed > 0) Stage(Rules::OfflineStage(before, highest, minutesClimbed, m_IncreaseOfflineRun));
  BoxStage(m_Stage);
  StageMgr::Inst().ResetFade();
  StageMgr::Inst().FadeAction(RebuildField, false);

  const BigInteger jobGold = AutomaticJobGold(Quest, away);
  // This reads m_Stage as the end of the climb, so it must run after the stage has been raised.
  const BigInteger climbGold = CacluStageQuestGold(before);
  SetGold(GoodsType::Gold, SpendType::Plus, jobGold);
  SetGold(GoodsType::Gold, SpendType::Plus, climbGold);
  NetworkManager::Inst().NotifyOffline_Stage(m_Gold.ToString(), before, m_Stage, minutesClimbed);

  // The gold is already paid here, so without the window only the summary is lost.
  if (const auto window = Window<CGUI_OfflineWin>()) {
    window->SetLabel(ClockText(away), Util::ParseString(jobGold + climbGold), ToText(before), highest);
    window->Open();
  }
  return true;
}

// Each stage climbed pays one second of the best job or, while no job is open, its own number.
BigInteger PlayerMgr::CacluStageQuestGold(int originstage) const {
  // With no job open, climbing from 10 to 13 gives 3 * 2 / 2 + 3 * 10 = 33, which is 10 + 11 + 12.
  // No climb gives 0.
  const BigInteger climbed = BigInteger(m_Stage) - originstage;
  if (std::ranges::none_of(Quest, &QuestCellData::Use)) return climbed * (climbed - 1) / 2 + climbed * originstage;
  return HasIndex(Quest, PeakeffiencyAlbaIndex) ? Quest[PeakeffiencyAlbaIndex]->GoldPerSecond() * climbed : 0;
}
