/*
 * Runs the jobs frame by frame and keeps their rows current. Update steps each job that is in use
 * and either automatic or clicked; StepJob moves its end time, reports progress to the row and
 * pays out at the end. Opening costs are summed apart from that, and RefreshGoldCovers compares
 * those stored sums with the player's gold.
 */
#include "ui/rewards/CGUI_QuestWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "core/Util.h"
#include "data/ProgressRecords.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "ui/rewards/CGUI_QuestInfoWin.h"

namespace {

// Counted in frames, so the gap follows the frame rate: one second at 60 frames a second, two at
// 30.
constexpr int kFramesBetweenSaves = 60;

}  // namespace

void CGUI_QuestWin::Init() {
  INGUIWin::Init();
  RegisterWindow<CGUI_QuestInfoWin>();
  MemScroll = Find<GUITestScrollView>("Scroll_Group/Scroll");
  SetTopGroup();
}

void CGUI_QuestWin::Open() {
  INGUIWin::Open();
  SetLocalizing();
}

void CGUI_QuestWin::SetLocalizing() {
  AutoQuestSetting();
  SetAutoQuestCover(GoodsType::Gold);
  ScrollSetting();
}

void CGUI_QuestWin::Reset() {
  AutoQuestSetting();
  ScrollSetting();
  SettleAutoQuest();
}

void CGUI_QuestWin::ScrollSetting() {
  SettingTotalOpenGold();
  if (MemScroll) MemScroll->Fill(PlayerMgr::Inst().Quest);
}

void CGUI_QuestWin::SettingTotalOpenGold() {
  const PlayerMgr& player = PlayerMgr::Inst();
  // Running sum over the locked jobs, which relies on Quest being in opening order. Locked prices
  // of 100, 200 and 400 give totals of 100, 300 and 700.
  BigInteger total;
  for (const auto& job : player.Quest) {
    const BigInteger own = job->CalcOpenGold();
    // An opened job keeps only its own price, which nothing shows or charges.
    if (job->Index <= player.OpenQuestIndex()) {
      job->QuestOpenTotalGold = own;
      continue;
    }
    total += own;
    job->QuestOpenTotalGold = total;
  }
}

void CGUI_QuestWin::RefreshRows() {
  TellRows("Refresh", {});
}

void CGUI_QuestWin::RefreshGoldCovers() {
  const PlayerMgr& player = PlayerMgr::Inst();
  SetAutoQuestCover(GoodsType::Gold);
  TellRows("UpdateGoldSprite", {});
  for (const auto& job : player.Quest) {
    if (job->Use) continue;
    // Uses the total from the last SettingTotalOpenGold. With totals of 100, 300 and 700, a player
    // holding 350 gold gets true for the first two.
    TellRows("UpdateGoldCell", {.DBIndex = job->DB->Index, .Value = job->QuestOpenTotalGold <= player.Gold()});
  }
}

void CGUI_QuestWin::TellRows(std::string_view methodname, const CellUpdate& update) {
  if (MemScroll) MemScroll->UpdateCellProgress(methodname, update);
}

void CGUI_QuestWin::Update() {
  PlayerMgr& player = PlayerMgr::Inst();
  UpdateFreeEvent();
  for (const auto& job : player.Quest) {
    if (job->Use && (job->Auto || job->Click)) StepJob(*job);
  }
  if (engine::Time::FrameCount() % kFramesBetweenSaves == 0) player.SaveQuestSeconds();
}

// Pays one run at the most, however far the clock has jumped: an absence is paid by the offline run.
void CGUI_QuestWin::StepJob(QuestCellData& job) {
  PlayerMgr& player = PlayerMgr::Inst();
  const int length = job.CalcEndTime();
  const int64_t endOfNewRun = player.GameTime.AddSeconds(length).Ticks();
  // No end time means no run is under way. An automatic job starts one here; a clicked one needs
  // its end time set beforehand.
  if (job.EndTimeTick <= 0) {
    if (!job.Auto) return;
    job.EndTimeTick = endOfNewRun;
  }
  // A new bonus shortens the run that is going; losing one never lengthens it.
  job.EndTimeTick = std::min(job.EndTimeTick, endOfNewRun);

  const int64_t ticksLeft = job.EndTimeTick - player.GameTime.Ticks();
  if (ticksLeft >= 0) {
    // The part still to run, from 1 down to 0; the two factors together divide by ten million
    // ticks a second. With 5 of 20 seconds left, 50,000 / 200,000 gives 0.25. The floor of 1
    // avoids a division by zero.
    const float share = static_cast<float>(ticksLeft) * 0.001f / (static_cast<float>(std::max(length, 1)) * 10000);
    return TellRows("UpdateCell", {job.DB->Index, share, Util::ParseSecond(ticksLeft / TimeSpan::kTicksPerSecond)});
  }
  // Clearing the end time lets an automatic job begin anew on the next step, while clearing Click
  // drops a manual one from Update's loop.
  job.EndTimeTick = 0;
  job.Click = false;
  player.SetGold(GoodsType::Gold, SpendType::Plus, job.CalcGetGold());
  TellRows("UpdateCell", {job.DB->Index, 1, Util::ParseSecond(length), !job.Auto});
}
