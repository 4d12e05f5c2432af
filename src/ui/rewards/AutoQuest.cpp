// The top of the job tab, which offers to make the next job run by itself.
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "app/UIReuseScrollViewCell.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "data/ProgressRecords.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "stage/Effects.h"
#include "ui/common/Shortage.h"
#include "ui/rewards/CGUI_QuestWin.h"

using NetCommon::MatterType;

namespace {

constexpr float kEffectSeconds = 1.5f;

// Searches by the index in the job table, not by the position in the list; callers must expect
// null for an index that no job has.
QuestCellData* FindJob(int dbIndex) {
  for (const auto& job : PlayerMgr::Inst().Quest) {
    if (job->DB->Index == dbIndex) return job.get();
  }
  return nullptr;
}

// Null once every job is automatic.
QuestCellData* NextJob() {
  return FindJob(PlayerMgr::Inst().AutoQuestIndex());
}

// An empty `ok` turns the confirm button into a second way to close the popup.
void ShowJobPopup(std::string_view key, Action ok, bool oneButton) {
  PlayerMgr& player = PlayerMgr::Inst();
  const Action close(&player, &PlayerMgr::ClosePopup);
  player.SetPopupAndOpen(LanguageM::GetTextValue("퀘스트"), LanguageM::GetTextValue(key), ok ? ok : close, close,
                         oneButton);
}

// The next job if it can be bought. A job that is still locked is explained to the player.
const DBQuest* JobForSale(bool oneButton) {
  // The result is null in three cases: no next job, a locked one, or one that is automatic
  // already. Just the locked case opens a popup.
  const QuestCellData* job = NextJob();
  if (job && !job->Use) ShowJobPopup("자동구매 퀘스트 비활성화임", nullptr, oneButton);
  return job && job->Use && !job->Auto ? job->DB : nullptr;
}

}  // namespace

void CGUI_QuestWin::SetTopGroup() {
  OnClick("Auto_Quest_Gold_Btn", [this] { OnClickSprite(GoodsType::Gold); });
  OnClick("Auto_Quest_Dia_Btn", [this] { OnClickSprite(GoodsType::Dia); });
  PlayerMgr::Inst().GetADVGoldIndex();
}

void CGUI_QuestWin::AutoQuestSetting() {
  PlayerMgr& player = PlayerMgr::Inst();
  // The job whose index equals the number of jobs is taken as the last, which relies on indexes
  // running from 1 without gaps. With 30 jobs, a next index of 31 means that nothing is left to
  // sell, and the last job stays on display.
  const QuestCellData* last = FindJob(Count(player.Quest));
  if (last && player.AutoQuestIndex() > last->DB->Index) {
    ShowOffer(*last->DB);
    return ShowPrices("Max", "Max");
  }
  // Here the next index is rebuilt from the Auto flags: the first job in the list that is not
  // automatic becomes the one on offer.
  for (const auto& job : player.Quest) {
    if (job->Auto) continue;
    player.AutoQuestIndex(job->DB->Index);
    return ShowOffer(*job->DB);
  }
}

void CGUI_QuestWin::ShowOffer(const DBQuest& job) {
  SetKey("Auto_Quest_Name", job.Name);
  SetSprite("QuestSprite", job.Icon);
  ShowPrices(Util::ParseString(job.AutoGold), ToText(job.AutoCash));
}

void CGUI_QuestWin::ShowPrices(const std::string& gold, const std::string& jewels) {
  SetText("Auto_Quest_Gold_Btn/Gold_Label", gold);
  SetText("Auto_Quest_Dia_Btn/Dia_Label", jewels);
}

void CGUI_QuestWin::SetAutoQuestCover(GoodsType type) {
  const PlayerMgr& player = PlayerMgr::Inst();
  const QuestCellData* job = NextJob();
  // Both buttons are covered when the job pointed at is automatic and no job follows it.
  if (job && job->Auto && !FindJob(job->DB->Index + 1)) {
    Show("Auto_Quest_Gold_Cover");
    Show("Auto_Quest_Dia_Cover");
  } else if (!job || player.IsAutoAlbaFullOpen) {
    Hide("Auto_Quest_Gold_Cover");
  } else if (type == GoodsType::Gold) {
    Show("Auto_Quest_Gold_Cover", job->DB->AutoGold > player.Gold());
  }
}

// While the free event runs, this overwrites both prices with "Free". The first call after its end
// removes the event and restores the prices.
void CGUI_QuestWin::UpdateFreeEvent() {
  PlayerMgr& player = PlayerMgr::Inst();
  EventManager& events = EventManager::Inst();
  const EventManager::strEvent* event = events.Find(EventManager::AutoAlba);
  if (!player.IsAutoAlbaFullOpen || !event) return;
  if (event->endPeriod > player.GameTime) return ShowPrices("Free", "Free");

  events.EndEvent(EventManager::AutoAlba);
  events.dictEvent.erase(EventManager::AutoAlba);
  // The flag has to fall along with the event: it is what makes SetAutoQuest skip payment, and
  // OnClickSprite skip the question about jewels.
  player.IsAutoAlbaFullOpen = false;
  AutoQuestSetting();
}

void CGUI_QuestWin::OnClickSprite(GoodsType type) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  // Gold purchases, and any press during the free event, go ahead at once. Spending jewels needs
  // the player's consent first, and UseDiaOpen carries on from there.
  if (type == GoodsType::Gold || player.IsAutoAlbaFullOpen) {
    SetAutoQuest(GoodsType::Gold);
  } else if (JobForSale(true)) {
    ShowJobPopup("자동퀘스트 구매 텍스트", {this, &CGUI_QuestWin::UseDiaOpen}, false);
  }
}

void CGUI_QuestWin::UseDiaOpen() {
  PlayerMgr::Inst().ClosePopup();
  SetAutoQuest(GoodsType::Dia);
}

void CGUI_QuestWin::SetAutoQuest(GoodsType type) {
  // The job is looked up again because the jewel popup may have stood open for a while. A gold
  // purchase that is still unsettled blocks further ones, since m_Purchase has room for just one.
  const DBQuest* job = JobForSale(false);
  if (!job || m_Purchase) return;
  PlayerMgr& player = PlayerMgr::Inst();
  NetworkManager& network = NetworkManager::Inst();
  if (player.IsAutoAlbaFullOpen) {
    network.RequestAutoAlba(job->Index, MatterType::Coin);
  } else if (type == GoodsType::Gold) {
    // Gold is taken before the server has answered, and job and price are noted so that
    // SettleAutoQuest can give it back. For jewels the balance is merely checked here.
    if (!player.SetGold(GoodsType::Gold, SpendType::Minus, job->AutoGold)) return;
    m_Purchase = {job->Index, job->AutoGold};
    network.RequestAutoAlba(job->Index, MatterType::Coin);
  } else if (player.Dia() >= job->AutoCash) {
    network.RequestAutoAlba(job->Index, MatterType::Jewel);
  } else {
    ShowJewelShortage("오토 퀘스트");
  }
}

void CGUI_QuestWin::SettleAutoQuest() {
  // Emptying m_Purchase first means that a second call cannot refund twice, and it lets the player
  // buy again.
  const std::optional<GoldPurchase> purchase = std::exchange(m_Purchase, std::nullopt);
  if (!purchase) return;
  const QuestCellData* job = FindJob(purchase->job);
  // The Auto flag tells whether the purchase went through, so ServerAutoQuest must have set it
  // before this runs. A job bought for 500 gold that is still not automatic brings the 500 back.
  if (!job || !job->Auto) PlayerMgr::Inst().SetGold(GoodsType::Gold, SpendType::Plus, purchase->price);
}

// Makes the job at the current index automatic and moves on to the next. Returns false, with
// nothing changed, if that index has no job.
bool CGUI_QuestWin::ServerAutoQuest(int nextdbindex, bool iscard) {
  QuestCellData* job = NextJob();
  if (!job) return false;
  ActiveLevelUpEffect();
  job->Auto = true;
  TellRows("UpdateActiveTouch", {.DBIndex = job->DB->Index});

  // With `iscard` the next index is simply the following one, and `nextdbindex` is ignored. This
  // must come after the job has been marked, because NextJob reads the index.
  PlayerMgr::Inst().AutoQuestIndex(iscard ? job->DB->Index + 1 : nextdbindex);
  if (const QuestCellData* next = NextJob()) {
    ShowOffer(*next->DB);
  } else {
    ShowPrices("Max", "Max");
  }
  SetAutoQuestCover(GoodsType::Gold);
  return true;
}

void CGUI_QuestWin::ActiveLevelUpEffect() {
  SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject("auto_quest_open");
  // Without an effect from the pool the purchase is still heard, just not seen.
  if (!effect) return;
  effect->Active(true);
  effect->Position(Find("QuestSprite")->Position());
  effect->LocalScale(100);
  RestartEffect(*effect);
  HideAfter(effect, kEffectSeconds);
}
