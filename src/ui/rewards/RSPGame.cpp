/*
 * Runs a series of rock, paper, scissors games, from the rules over choice, countdown and result
 * to the reward and the cool-down. Enter switches the flow and the screen together, and the
 * countdown and a delay call back to drive it on. Wins and losses are decided in advance and read
 * from the player's data; draws are rolled here, and the opponent's hand is then chosen to fit.
 * Round and streak are written to secure storage at every change, so a series survives a restart.
 */
#include "ui/rewards/RSPGame.h"

#include <algorithm>

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/TextRecords.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/rewards/CGUI_BonusGameWin.h"

using enum RSPFLOW;

namespace {

constexpr float kBlinkSeconds = 0.3f;
constexpr float kResultSeconds = 1.5f;
// Close to one game in three.
constexpr int kDrawsInTenThousand = 3333;

struct HandLook {
  const char* button;
  const char* icon;
  const char* nameKey;
};

// Indexed by Hand, so the order has to stay that of the enum: scissors, rock, paper.
constexpr std::array<HandLook, 3> kHands = {{{"RSP_Scissors_Btn", "icon_scissor", "가위"},
                                             {"RSP_Rock_Btn", "icon_rock", "바위"},
                                             {"RSP_Paper_Btn", "icon_paper", "보"}}};
constexpr const char* kHiddenHand = "icon_questionmark";

// How the table of lines calls each result.
constexpr std::array kResultWords = {"First", "Win", "Lose", "Draw"};
// The lines that name a hand: the opponent's own, and the one that would beat it.
constexpr int kBoastLine = 1;
constexpr int kTipLine = 9;

// Zero or negative once the cool-down is over.
TimeSpan CoolDownLeft() {
  return PlayerMgr::Inst().RSP_CoolTime - PlayerMgr::Inst().GameTime;
}

// Picks at random among the lines of this phase that list the condition. Null when there are none,
// and the caller then keeps the text on screen.
const DBRSPText* PickLine(std::string_view phase, const std::string& condition) {
  std::vector<const DBRSPText*> lines;
  for (const DBRSPText& line : DBMgr::Inst().GetAll<DBRSPText>()) {
    if (line.Phase == phase && std::ranges::count(line.Condition, condition) > 0) lines.push_back(&line);
  }
  return lines.empty() ? nullptr : Constant::staticRandom.Pick(lines);
}

}  // namespace

// Takes up a saved series. The stored numbers are forced into range, the round first because it
// bounds the streak: round 2 with 5 wins becomes 2 wins.
RSPGame::RSPGame(CGUI_BonusGameWin& window)
    : BonusGame(window),
      m_RSP_Flow(IsCoolingDown() ? RSPFLOW_End : RSPFLOW_SelectHand),
      m_RSP_Round(std::clamp(engine::Secure().Int("RSPRound"), 0, kGames)),
      // A streak counts games won, and so never passes the games decided.
      m_RSP_WinCount(std::clamp(engine::Secure().Int("RSPWinCount"), 0, m_RSP_Round)) {
  for (const Hand hand : {kScissors, kRock, kPaper}) {
    OnClick(
        kHands[hand].button, [this, hand] { OnClickHandSelectBtn(hand); }, SoundType::btn_Equip);
  }
  Show("BonusGame_GameSelect_RSP_Complete", m_RSP_Flow == RSPFLOW_End);
}

bool RSPGame::IsCoolingDown() {
  return CoolDownLeft() > TimeSpan();
}

void RSPGame::InitRSP() {
  // A pause left from the last result would otherwise fire later and push the new series out of
  // the rules screen.
  m_ResultPause.Cancel();
  StartNewSeries();
  m_RSP_Flow = RSPFLOW_Rule;
}

// Leaves the flow as it is: a series that comes back on the selection screen waits for a hand.
void RSPGame::StartNewSeries() {
  PlayerMgr::Inst().isEndRSP = false;
  SetText("BonusGame_GameSelect_RSPCoolTime", "");
  Hide("BonusGame_GameSelect_RSP_Complete");
  SaveProgress(0, 0);
}

void RSPGame::SaveProgress(int round, int winCount) {
  // The assignment inside the call keeps the member and the stored value the same.
  engine::Secure().Set("RSPRound", m_RSP_Round = round);
  engine::Secure().Set("RSPWinCount", m_RSP_WinCount = winCount);
}

void RSPGame::OnClickStartBtn() {
  if (m_RSP_Flow == RSPFLOW_Rule) Enter(RSPFLOW_SelectHand);
}

void RSPGame::SettingRSPDefaultReward() {
  m_RSP_Init_Complete = true;
  SetText("RSP_Dia_Label", ToText(PlayerMgr::Inst().BonusGameRSPDefaultReward));
}

void RSPGame::SettingRSPRewardPopUp(int64_t rewardvalue) {
  const int perWin = PlayerMgr::Inst().BonusGameRSPDefaultReward;
  // The total is the value that was handed in, not a product worked out here; without a win it
  // stands alone.
  m_Window.OpenPopUp(m_RSP_WinCount == 0 ? ToText(rewardvalue)
                                         : Format("{0} x {1} = {2}", perWin, m_RSP_WinCount, rewardvalue));
}

void RSPGame::Update() {
  // The prompt blinks only during the choice. Each time more than 0.3 seconds have added up, it
  // flips and the count restarts.
  if (m_RSP_Flow != RSPFLOW_SelectHand) return;
  m_RSP_Player_Select_Label_Glitting_Time += engine::Time::RealDelta();
  if (m_RSP_Player_Select_Label_Glitting_Time <= kBlinkSeconds) return;
  m_RSP_Player_Select_Label_Glitting_Time = 0;
  const Ref<engine::Object> prompt = Find("RSP_Player_Select_Label");
  prompt->Active(!prompt->Active());
}

void RSPGame::SelectUpdate() {
  // Comes first, because the end of the cool-down moves the flow on, and the check below then
  // skips the remaining time.
  if (CalcuCooltime()) StartNewSeries();
  if (m_RSP_Flow != RSPFLOW_End) return;
  ShowTimeLeft("BonusGame_GameSelect_RSPCoolTime", CoolDownLeft(), rspSpeedSec);
  Show("BonusGame_GameSelect_RSP_Complete");
}

bool RSPGame::CalcuCooltime() {
  // Answers true once per cool-down: the flow leaves RSPFLOW_End below, so the message and the
  // request are not repeated.
  if (m_RSP_Flow != RSPFLOW_End || IsCoolingDown()) return false;
  Announce("보너스_가위바위보메시지");
  m_RSP_Flow = RSPFLOW_SelectHand;
  NetworkManager::Inst().RequestMiniGame4();
  return true;
}

void RSPGame::Enter(RSPFLOW flow) {
  m_RSP_Flow = flow;
  // Set only from the countdown until the result has been shown; the choice of a hand does not
  // count as playing.
  PlayerMgr::Inst().IsPlayBonusGame = flow == RSPFLOW_CountDown || flow == RSPFLOW_CheckResult;
  Show("RSP_Rule_Group", flow == RSPFLOW_Rule);
  Show("BonusGame_Start_Btn", flow == RSPFLOW_Rule);
  Show("RSP_Game_Group", flow != RSPFLOW_Rule);
  Show("RSP_Player_Select_Label", flow == RSPFLOW_SelectHand);
  if (flow == RSPFLOW_Rule) return;
  // ClaimReward moves the flow on to the end by itself, so nothing below may run for it.
  if (flow == RSPFLOW_Reward) return ClaimReward();

  // Before SettingRSPEnemyText, since the opponent's line may name the hand that is picked here.
  if (flow == RSPFLOW_SelectHand) ShowChoice();
  if (flow == RSPFLOW_CountDown) m_Window.StartCountdown({this, &RSPGame::Showdown});
  ShowStreak();
  SettingRSPEnemyText();
}

void RSPGame::ShowChoice() {
  // kHandCount stands for no hand: all buttons turn green and the question mark appears.
  ShowPlayerHand(kHandCount);
  ShowBanner(kNone);
  // This hand is only talked about: the one that is thrown has to fit the server's result.
  m_RSP_Selected_Enemy_Hand = static_cast<Hand>(Constant::staticRandom.Next(kHandCount));
  SetSprite("RSP_Enemy_Hand", kHiddenHand);
  // The round counts the decided games from 0, so the first game is shown as 1.
  SetText("RSP_Round_Label", Format("GAME {0}", m_RSP_Round + 1));
  const int perWin = PlayerMgr::Inst().BonusGameRSPDefaultReward;
  SetText("RSP_Dia_Label", m_RSP_WinCount == 0 ? ToText(perWin) : Format("{0} x {1}", perWin, m_RSP_WinCount));
}

void RSPGame::ShowStreak() {
  SetText("RSP_Win_Count", Format("{0} : {1}", LanguageM::GetTextValue("연속승리"), m_RSP_WinCount));
}

void RSPGame::ShowBanner(Result result) {
  Show("RSP_Win_Text", result == kWin);
  Show("RSP_Lose_Text", result == kLoss);
  Show("RSP_Draw_Text", result == kDraw);
}

void RSPGame::ShowPlayerHand(Hand hand) {
  for (int each = 0; each < kHandCount; ++each) {
    SetSprite(kHands[each].button, each == hand ? "game_btn_blue" : "game_btn_green");
  }
  SetSprite("RSP_Player_Hand", hand == kHandCount ? kHiddenHand : kHands[hand].icon);
}

void RSPGame::OnClickHandSelectBtn(Hand hand) {
  // Once a hand is chosen the flow has moved on, so a second tap cannot change it or start another
  // countdown.
  if (m_RSP_Flow != RSPFLOW_SelectHand) return;
  m_RSP_Selected_Hand = hand;
  ShowPlayerHand(hand);
  Enter(RSPFLOW_CountDown);
}

// Called when the countdown is over. The result has to be fetched first, because a win or a loss
// also advances the round that the delayed step compares with kGames.
void RSPGame::Showdown() {
  const Result result = CheckRSPResult();
  // A missing result keeps the previous one, which goes on choosing the opponent's lines.
  if (result != kNone) m_RSP_Enemy_Text_LastResult = result;
  ShowBanner(result);
  SettingRSPByResult(result);
  Enter(RSPFLOW_CheckResult);
  // After a draw the round is unchanged, so the same game comes up again; after the last decided
  // game it equals kGames and leads to the reward.
  const auto goOn = [this] { Enter(m_RSP_Round < kGames ? RSPFLOW_SelectHand : RSPFLOW_Reward); };
  m_ResultPause = engine::Tween::Delay(m_Window.MemWin, kResultSeconds, goOn).RealTime();
}

// A draw, and a game whose result has not arrived, is played again.
RSPGame::Result RSPGame::CheckRSPResult() {
  // A series saved after its last game can be loaded with no game left. kNone then lets Showdown
  // go on to the reward.
  if (m_RSP_Round >= kGames) return kNone;
  // Rolled before the decided result is read, so a draw does not use that result up: the replay
  // reads the same entry.
  if (Constant::staticRandom.Next(10'000) < kDrawsInTenThousand) return kDraw;
  const int decided = PlayerMgr::Inst().BonusGameRSPResult[m_RSP_Round];
  if (decided != kWin && decided != kLoss) return kNone;
  SoundMgr::Inst().PlayOneShot(decided == kWin ? SoundType::winner : SoundType::btn_fail);
  // A loss sets the streak back to 0, so win, win, loss, win ends at 1.
  SaveProgress(m_RSP_Round + 1, decided == kWin ? m_RSP_WinCount + 1 : 0);
  return static_cast<Result>(decided);
}

// Works back from the result to a hand that explains it. Without a result the hand picked in
// ShowChoice stays and is shown.
void RSPGame::SettingRSPByResult(Result result) {
  if (result == kDraw) m_RSP_Selected_Enemy_Hand = m_RSP_Selected_Hand;
  if (result == kLoss) m_RSP_Selected_Enemy_Hand = HandThatBeats(m_RSP_Selected_Hand);
  // Among three hands, beating twice gives the one that loses: against rock that is paper, then
  // scissors, which rock beats.
  if (result == kWin) m_RSP_Selected_Enemy_Hand = HandThatBeats(HandThatBeats(m_RSP_Selected_Hand));
  SetSprite("RSP_Enemy_Hand", kHands[m_RSP_Selected_Enemy_Hand].icon);
}

void RSPGame::ClaimReward() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ActivatedBonusGame = MiniGameType::Minigame_RSP;
  player.isEndRSP = true;
  // Set directly and not through Enter, so the screen stays as it is while the reward is
  // requested.
  m_RSP_Flow = RSPFLOW_End;
  NetworkManager::Inst().RequestRewardMiniGame(static_cast<int>(player.ActivatedBonusGame));
}

void RSPGame::SettingRSPEnemyText() {
  const bool waiting = m_RSP_Flow == RSPFLOW_SelectHand;
  const DBRSPText* line = m_RSP_Flow == RSPFLOW_CountDown
                              ? PickLine("Play", ToText(m_RSP_Enemy_Text_LastTextIndex))
                              : PickLine(waiting ? "Wait" : "Result", kResultWords[m_RSP_Enemy_Text_LastResult]);
  if (!line) return;
  // Remembered only from the choice, as this is the index that the countdown's line looks for.
  if (waiting) m_RSP_Enemy_Text_LastTextIndex = line->Index;
  SetText("RSP_Enemy_Text_Label", StringFormatingRSPEnemyText(line->Index, LanguageM::GetTextValue(line->Text)));
}

std::string RSPGame::StringFormatingRSPEnemyText(int index, const std::string& text) const {
  if (index != kBoastLine && index != kTipLine) return text;
  // If the opponent holds rock, the boast names rock and the tip names paper. Other lines are
  // returned without formatting.
  const Hand named = index == kBoastLine ? m_RSP_Selected_Enemy_Hand : HandThatBeats(m_RSP_Selected_Enemy_Hand);
  return Format(text, LanguageM::GetTextValue(kHands[named].nameKey));
}
