// Answers of the idle loop: stage reports, field boxes, rebirth, and the rewards whose flags StageMedal keeps.
#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "data/Rules.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Shop_generated.h"
#include "protocol/Stage_generated.h"
#include "stage/FieldBox.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/shop/CGUI_ShopWin.h"

using namespace NetCommon;

namespace {

// Its arrival has closed the stage's wait window, which is all that it is for.
void OnStageReport(const ResponseC2SGold_Stage&) {}

void OnOpenChestBox(const ResponseOpenChestBox& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  const bool isGold = answer.Type() == MatterType::Coin;
  // Gold arrives as an amount to add, jewels as the new balance, so only the gold goes through
  // SpendType::Plus. An amount that cannot be read adds 0.
  if (isGold) {
    player.SetGold(GoodsType::Gold, SpendType::Plus, ReadAmount(answer.PlusGold()).value_or(0));
  } else {
    TakeJewelBalanceAndJobCover(answer.RemainJewel());
  }
  // The box may be gone by the time the answer comes; the goods are already booked above and do
  // not depend on it.
  if (const auto box = NetworkManager::Inst().m_Fieldbox)
    box->ResponsePacket(isGold ? GoodsType::Gold : GoodsType::Dia);
}

void OnRewardMedal(const ResponseRewardMedal& answer) {
  PlayerMgr::Inst().StageMedalReword = answer.StageMedal();
  TakeMedalBalance(answer.RemainMedal());
  CNGUIManager::GetInstance().RefreshUIMedal();
}

void OnFreeOffer(const ResponseFreeMovie& answer) {
  if (answer.Result() != PacketResult::Success) return;
  PlayerMgr::Inst().StageMedalReword = answer.StageMedal();
  if (const auto shop = Window<CGUI_ShopWin>()) {
    // The package that the popup was opened for is checked against the new StageMedalReword, so
    // this comes after the assignment and before the rows are refreshed.
    PlayerMgr::Inst().CheckPacage(shop->m_PopUp_DB_Index);
    shop->ScrollRefresh();
  }
}

bool IsRebirthMilestone(int count) {
  // Counts 1, then every fifth up to 50, then every tenth up to 100. So 45, 50 and 60 are
  // milestones, while 0, 55 and 110 are not.
  return count == 1 || (count > 0 && count <= 100 && count % (count <= 50 ? 5 : 10) == 0);
}

void OnRevival(const ResponseRevival& answer) {
  const auto window = Window<CGUI_RebirthWin>();
  // With no window to be told the outcome, the progress flag is cleared here, for a success as
  // well as for a failure.
  if (!window) PlayerMgr::Inst().IsProgressRebirth = false;
  if (answer.Result() != PacketResult::Success) {
    if (window) window->FailRebirth();
    return NetworkManager::Inst().PacketErrMsg(answer.Result());
  }
  if (IsRebirthMilestone(answer.RevivalCount()))
    engine::Analytics::FirstTime(Format("RevivalCount_{0}", answer.RevivalCount()));
  engine::Analytics::Retention("Rebirth");
  if (window) window->RebirthBellComplete(answer);
}

void OnChangeAttribute(const ResponseChangeAttribute& answer) {
  const auto window = Window<CGUI_RebirthWin>();
  if (Refused(answer.Result())) {
    // A refusal ends the change that the window has pending and leaves the player's element as it
    // was.
    if (window) window->IsChange = false;
    return;
  }
  PlayerMgr& player = PlayerMgr::Inst();
  // The element is stored before the windows below are refreshed, so that they can draw it.
  player.RebirthElemental = Rules::ElementOfAttribute(answer.Attribute());
  if (window) window->ResponseChangeElemental();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetProfileData();
  // The lobby sets its hero again only when there is at least one in Hero().
  if (const auto lobby = Window<CGUI_ClassRoomWin>(); lobby && !player.Hero().empty()) lobby->SetHero();
  TakeJewelBalance(answer.RemainJewel());
}

}  // namespace

// The three handlers under Always test the result themselves; the first three run on success only.
void AddStageAnswers(AnswerTable& table) {
  table.OnSuccess(OnStageReport);
  table.OnSuccess(OnOpenChestBox);
  table.OnSuccess(OnRewardMedal);
  table.Always(OnFreeOffer);
  table.Always(OnRevival);
  table.Always(OnChangeAttribute);
}
