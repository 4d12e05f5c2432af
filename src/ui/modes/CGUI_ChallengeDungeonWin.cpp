/*
 * Draws the map of areas with their stars or rewards, keeps the ticket counter current, and passes
 * a tapped area on to the enter panel. Open copies the set number from the player before it draws,
 * since FindArea builds its keys from that copy. Drawing then runs from SetActiveAreaGroup through
 * CheckReward, which settles the current area, to ShowArea. OnClickAreaBtn later judges taps by
 * that same index.
 */
#include "ui/modes/CGUI_ChallengeDungeonWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/widgets/Sprite.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "stage/StageMgr.h"
#include "ui/common/Shortage.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_HelpWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/modes/TicketStock.h"

using engine::Sprite;
using NetCommon::MatterType;

namespace {

constexpr float DownSize = 0.8f;
constexpr float Upsize = 1.7f;
constexpr float StarSize = 1.7f;
constexpr float kStarWidth = 16;
constexpr Vec2 kRewardBox{50, 50};

struct RewardIcon {
  MatterType type;
  const char* sprite;
  float scale;
};

constexpr RewardIcon kRewardIcons[] = {
    {MatterType::Jewel, "icon_dia", DownSize},
    {MatterType::Courage, "icon_brave", DownSize},
    {MatterType::Hero_Random, "icon_product_1", Upsize},
    {MatterType::Hero_5GRandom, "icon_product_1", Upsize},
    {MatterType::Hero_6GRandom, "icon_product_2", Upsize},
    {MatterType::HeroTransTicket, "icon_product_5", Upsize},
};

// A type that the table lacks falls back to the jewel picture at scale 1.
RewardIcon IconOf(MatterType type) {
  const RewardIcon* icon = std::ranges::find(kRewardIcons, type, &RewardIcon::type);
  return icon == std::end(kRewardIcons) ? RewardIcon{type, "icon_dia", 1} : *icon;
}

std::string AreaName(int area) {
  return Format("ChallengeDungeon_Area_{0}", area);
}

}  // namespace

void CGUI_ChallengeDungeonWin::Init() {
  INGUIWin::Init();
  OnClick("HelpPageBtn", [] { ShowHelp(HelpPageType::Challenge); });
  OnClick("ChallengeDungeon_Back_Btn", [] {
    PlayerMgr::Inst().PlayMidAnimation();
    PlayerMgr::Inst().EscapeProcces();
  });
  OnClick("ChallengeDungeon_Ticket_BuyBtn", &CGUI_ChallengeDungeonWin::OnClickBuyBtn);
  for (int area = 1; area <= PlayerMgr::kChallengeStageCount; ++area) {
    // Areas count from 1, and the lambda copies `area` so that its button keeps its own number
    // after the loop moves on.
    OnClick(AreaName(area), [this, area] { OnClickAreaBtn(area); });
  }
  BindEnterPanel();
  BindBattle();
}

void CGUI_ChallengeDungeonWin::Open() {
  INGUIWin::Open();
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->ChallengeNewoOnOff(false);
  ChallengeSetNum = PlayerMgr::Inst().ChallengeSetNum;
  SetActiveAreaGroup(true);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ChallengeDungeonWin::Close});
}

void CGUI_ChallengeDungeonWin::Close() {
  if (!IsShown()) return;
  PlayerMgr& player = PlayerMgr::Inst();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetActiveElementalGroup(false);
  // One sign is enough: the stage state, the player's flag or a result popup that is still up. The
  // flag is cleared first, so a later Close does not act on it again.
  if (StageMgr::Inst().State == StageState::Challenge || player.IsChallangeCheck || m_ResultPopup->Active()) {
    player.IsChallangeCheck = false;
    ReturnToStages();
  }
  SetActiveEnterSellect(false, 0);
  SetActiveAreaGroup(false);
  HideRewardPopup();
  ScrollCloseEvent();
  player.RemoveBack({this, &CGUI_ChallengeDungeonWin::QuitBattle});
  player.RemoveBack({this, &CGUI_ChallengeDungeonWin::Close});
  INGUIWin::Close();
}

void CGUI_ChallengeDungeonWin::Update() {
  DecayTouchGuage();
  const TicketStock tickets = TicketStock::Challenge();
  if (tickets.Refill()) SetTicketCount();
  if (!tickets.IsFull()) SetText("ChallengeDungeon_Ticket_Time", tickets.NextTicketText());
}

// The key is the set times 100 plus the area, so area 7 of set 3 is record 307. The enemy group is
// looked up as well, so a non-null result means that both records exist.
const DBChallengeDungeon* CGUI_ChallengeDungeonWin::FindArea(int area) const {
  const DBMgr& tables = DBMgr::Inst();
  const auto* record = tables.Get<DBChallengeDungeon>(ToInt(area + ChallengeSetNum * 100.0));
  return record && tables.Get<DBChallengeDungeonEnemyGroup>(record->EnemyGroupId) ? record : nullptr;
}

// Call it only for an area that FindArea accepts, since neither pointer is tested here.
const DBChallengeDungeonEnemyGroup& CGUI_ChallengeDungeonWin::EnemiesOf(int area) const {
  return *DBMgr::Inst().Get<DBChallengeDungeonEnemyGroup>(FindArea(area)->EnemyGroupId);
}

void CGUI_ChallengeDungeonWin::ShowRewardIcon(int area, Ref<Sprite> sprite, bool isellecthero) const {
  const DBChallengeDungeon* record = FindArea(area);
  sprite->Owner().Active(record != nullptr);
  if (!record) return;
  const RewardIcon icon = IconOf(record->RewardType);
  sprite->SpriteName(icon.sprite);
  // With `isellecthero` the scale has a floor of 1: a jewel grows from 0.8 to 1, while a hero
  // product stays at 1.7.
  sprite->Owner().LocalScale(isellecthero ? std::max(icon.scale, 1.f) : icon.scale);
}

void CGUI_ChallengeDungeonWin::SetActiveAreaGroup(bool active) {
  Show("ChallengeDungeon_Area_Group", active);
  if (!active) return;
  SetKey("ChallengeDungeon_Area_Label", "학원제패타이틀");
  SetTicketCount();
  CheckReward();
}

void CGUI_ChallengeDungeonWin::CheckReward() {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto& stars = player.ChallengeStageData;
  // The first area with 0 stars is the current one: stars of 3, 2, 0, 0 give position 2 and so
  // area 3, where the marker goes. With no 0 left, the index and the marker stay as they were.
  if (const auto uncleared = std::ranges::find(stars, 0); uncleared != stars.end()) {
    player.NowChallengeIndex = static_cast<int>(uncleared - stars.begin()) + 1;
    Find("Vedan")->LocalPosition(Find(AreaName(player.NowChallengeIndex))->LocalPosition());
  }
  for (int area = 1; area <= PlayerMgr::kChallengeStageCount; ++area) ShowArea(area);
}

void CGUI_ChallengeDungeonWin::ShowArea(int area) {
  const PlayerMgr& player = PlayerMgr::Inst();
  SetSprite(AreaName(area), area < player.NowChallengeIndex ? "challenge_stage_off" : "challenge_stage_on");

  const Ref<Sprite> reward = Find<Sprite>(AreaName(area) + "_Reward");
  const int stars = player.ChallengeStageData[area - 1];
  reward->DrawMode = stars > 0 ? Sprite::Mode::Tile : Sprite::Mode::Fit;
  // Tiling repeats the star across the width, so 3 stars need a box of 48 by 16. Without stars the
  // reward's picture is fitted into 50 by 50.
  reward->Size = stars > 0 ? Vec2{kStarWidth * static_cast<float>(stars), kStarWidth} : kRewardBox;
  if (stars == 0) return ShowRewardIcon(area, reward, false);
  reward->SpriteName("icon_star");
  reward->Owner().LocalScale(StarSize);
  // ShowRewardIcon may have hidden this same object when the tables lacked the area, so it has to
  // be shown again.
  reward->Owner().Active(true);
}

void CGUI_ChallengeDungeonWin::OnClickAreaBtn(int area) {
  PlayerMgr& player = PlayerMgr::Inst();
  // A star on the last area counts as the whole map cleared, and every tap on an area then gets
  // this notice. Until then a cleared area still passes the test below, since its number is under
  // the current index.
  if (player.ChallengeStageData.back() > 0) {
    player.ShowNotice("ㅇㅇ", LanguageM::GetTextValue("학원제패올클리어"));
  } else if (area <= player.NowChallengeIndex && FindArea(area)) {
    SetActiveEnterSellect(true, area);
  } else {
    player.ShowNotice("ㅇㅇ", LanguageM::GetTextValue("학원제패입장불가구역"));
  }
}

void CGUI_ChallengeDungeonWin::SetTicketCount() {
  const TicketStock tickets = TicketStock::Challenge();
  if (tickets.IsFull()) SetText("ChallengeDungeon_Ticket_Time", "Max");
  SetText("ChallengeDungeon_Ticket", tickets.CountText());
}

void CGUI_ChallengeDungeonWin::OnClickBuyBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  const Action cancel(&player, &PlayerMgr::ClosePopup);
  if (TicketStock::Challenge().IsFull()) {
    player.ShowNotice("안내", LanguageM::GetTextValue("학원제패리그입장권최대"));
  } else if (player.Dia() >= Constant::ChallengeTicketPrice) {
    player.PlayMidAnimation();
    player.SetPopupAndOpen("안내", LanguageM::GetTextValue("학원제패티켓구매팝업"),
                           {this, &CGUI_ChallengeDungeonWin::OnClickTicketBuy}, cancel, false);
  } else {
    ShowJewelShortage("안내", ShortageWords::Shortage);
  }
}

void CGUI_ChallengeDungeonWin::OnClickTicketBuy() {
  // The stock can refill while the popup is up, so it is tested once more before the purchase is
  // requested.
  if (TicketStock::Challenge().IsFull()) return;
  NetworkManager::Inst().RequestOwnBuy(NetCommon::OwnType::ChallengeDungeon);
  PlayerMgr::Inst().ClosePopup();
}
