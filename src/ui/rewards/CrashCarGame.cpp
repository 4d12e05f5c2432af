/*
 * Runs the car-smashing game as a chain of flows: rule, countdown, game, reward, end, and back to
 * rule after a cool-down. Enter changes the flow and redraws the groups that belong to it. During
 * play the hero attacks unaided, while taps raise his speed and open the special attack; the hit
 * points left when time runs out decide the reward tier. The server is asked for the reward, which
 * the roulette then shows. CrashCarUpdate drives the game's own screen and SelectUpdate the
 * selection screen, and both can end the cool-down.
 */
#include "ui/rewards/CrashCarGame.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "stage/MissilePool.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"

using enum CrashCarFlow;
using NetCommon::MatterType;

namespace {

constexpr int kMaxHp = 26;
constexpr float kPlaySeconds = 10;
constexpr int kMaxCombo = 3;
constexpr float kShakeAmount = 15;
constexpr float kShakeSeconds = 0.15f;
constexpr Color kHitTint = Color::Hex(0xff6060);
constexpr Vec3 kFistFromFeet{190, 105, 0};
constexpr std::string_view kReadyAgain = "보너스_자동차게임메시지";

// At or below each of these hit points the car looks one picture worse.
constexpr std::array kDamageSteps = {17, 13, 9, 5, 0};

// A more battered car gives a lower number: 26 hit points left make tier 3, 13 make tier 2 and 5
// make tier 1.
int TierFor(int hp) {
  return hp <= 5 ? 1 : hp <= 13 ? 2 : 3;
}

std::string_view NextAttack(bool tapped) {
  const int roll = Constant::staticRandom.Next(10'000);
  // The roll runs from 0 to 9999, which splits into 3333, 3333 and 3334 values: even chances, and
  // no special attack without a tap.
  if (!tapped) return roll <= 3332 ? "attack" : roll <= 6665 ? "attack_2" : "attack_3";
  // Four equal quarters: a roll of 7499 gives index 2, and 7500 gives index 3, the special attack.
  return std::array{"attack", "attack_2", "attack_3", "attack_special"}[roll / 2500];
}

bool HeroSlotEmptyCheck() {
  const PlayerMgr& player = PlayerMgr::Inst();
  return Count(player.Hero()) < player.SlotDeckCount || Count(player.HeroTeam) < player.SlotTeamCount;
}

// Zero or negative once the cool-down is over.
TimeSpan CoolDownLeft() {
  return PlayerMgr::Inst().CrashCar_CoolTime - PlayerMgr::Inst().GameTime;
}

Vec3 RandomPointInBall() {
  Random& random = engine::Rng();
  for (;;) {
    const Vec3 point{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
    // Draws from a cube and tries again until the point lies in the unit ball, which takes about
    // two draws on average. Dropping z afterwards keeps the shake in the plane of the screen.
    if (Distance(point, {}) <= 1) return {point.x, point.y, 0};
  }
}

}  // namespace

// m_ShakeOriginPos reads m_Car, so it has to be declared after it in the class. A cool-down that
// is still running puts the game straight into its end flow.
CrashCarGame::CrashCarGame(CGUI_BonusGameWin& window)
    : BonusGame(window),
      m_Roulette(window),
      m_CrashCar_Vedan_Ani(Find<engine::Skeleton>("vedan")),
      m_Car(Find<engine::Sprite>("CrashCar_Game_Car")),
      m_ShakeOriginPos(m_Car->Owner().LocalPosition()) {
  OnClick("CrashCar_Heat_Btn", &CrashCarGame::OnClickHeatBtn);
  m_Roulette.InitIconGroup();
  if (CoolDownLeft() > TimeSpan()) m_CrashCar_Flow = CrashCarFlow_End;
  Show("BonusGame_GameSelect_CrashCar_Complete", m_CrashCar_Flow == CrashCarFlow_End);
}

// Resets the state for a new round but does not redraw the groups; on the game's own screen
// SettingCrashCarWnd has to follow.
void CrashCarGame::InitCrashCar() {
  PlayerMgr::Inst().isEndCrashCar = false;
  m_CrashCar_Flow = CrashCarFlow_Rule;
  m_CrashCar_Hp = kMaxHp;
  m_CrashCar_Limit_Time = kPlaySeconds;
  m_CrashCar_Combo_Check_Time = 0;
  m_CrashCar_Combo_Cnt = 0;
  m_CrashCar_isStart = false;
  m_Roulette.Halt();
  SetText("BonusGame_GameSelect_CarCoolTime", "");
  Hide("BonusGame_GameSelect_CrashCar_Complete");
  Hide("CrashCar_TimeOver");
  ShowDamage();
}

void CrashCarGame::Enter(CrashCarFlow flow) {
  m_CrashCar_Flow = flow;
  SettingCrashCarWnd();
}

void CrashCarGame::SettingCrashCarWnd() {
  const CrashCarFlow flow = m_CrashCar_Flow;
  // True from the countdown through the reward, so the bonus game counts as being played until the
  // roulette is done.
  PlayerMgr::Inst().IsPlayBonusGame = flow != CrashCarFlow_Rule && flow != CrashCarFlow_End;
  Show("BonusGame_Start_Btn", flow == CrashCarFlow_Rule || flow == CrashCarFlow_Reward);
  SetKey("CrashCar_Start_Btn_Label", flow == CrashCarFlow_Reward ? "룰렛돌리기" : "시작");
  Show("CrashCar_Heat_Btn", flow == CrashCarFlow_Countdown || flow == CrashCarFlow_Game);
  Show("CrashCar_End_Btn", flow == CrashCarFlow_End);
  Show("CrashCar_Rule_Group", flow == CrashCarFlow_Rule);
  Show("CrashCar_Game_Group", flow == CrashCarFlow_Game);
  Show("CrashCar_Reward_Group", flow == CrashCarFlow_Reward || flow == CrashCarFlow_End);
  // The countdown calls StartPlay when it is over. Drawing the window again in this flow would
  // start another countdown.
  if (flow == CrashCarFlow_Countdown) m_Window.StartCountdown({this, &CrashCarGame::StartPlay});
}

void CrashCarGame::OnClickStartBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (m_CrashCar_Flow == CrashCarFlow_Rule) {
    // The reward may be a hero, so a round cannot begin unless the heroes or the team have a free
    // slot.
    if (!HeroSlotEmptyCheck()) return player.ShowNotice("안내", LanguageM::GetTextValue("영웅슬롯부족"));
    Enter(CrashCarFlow_Countdown);
  } else if (m_CrashCar_Flow == CrashCarFlow_Reward && !m_Roulette.IsMoving()) {
    player.ActivatedBonusGame = MiniGameType::Minigame_CrashCar;
    NetworkManager::Inst().RequestRewardMiniGame(static_cast<int>(player.ActivatedBonusGame), m_CrashCar_Reward_Tier);
  }
}

void CrashCarGame::SettingRewardIndex(MatterType rewardtype, int64_t rewardValue) {
  // Only jewels and heroes are spun for; with other types the round ends at once.
  if (rewardtype != MatterType::Jewel && rewardtype != MatterType::Hero) return Enter(CrashCarFlow_End);
  m_Roulette.SettingRewardIndex(rewardtype, rewardValue);
}

void CrashCarGame::CrashCarUpdate() {
  const float seconds = engine::Time::RealDelta();
  if (m_CrashCar_isStart) RunClock(seconds);
  // Not tied to m_CrashCar_isStart, so a shake begun by the last hit still finishes and puts the
  // car back.
  if (m_ShakeTime > 0) Shake(seconds);
  if (m_Roulette.Update()) Enter(CrashCarFlow_End);
  if (m_CrashCar_Flow == CrashCarFlow_End) CoolDown();
}

void CrashCarGame::SelectUpdate() {
  if (CalcuCooltime()) InitCrashCar();
  if (m_CrashCar_Flow != CrashCarFlow_End) return;
  ShowTimeLeft("BonusGame_GameSelect_CarCoolTime", CoolDownLeft(), crashCarSpeedSec);
  Show("BonusGame_GameSelect_CrashCar_Complete");
}

// True once for each cool-down, because leaving the end flow makes the next call return false.
// That also keeps the notice from repeating; the caller must follow with InitCrashCar.
bool CrashCarGame::CalcuCooltime() {
  if (m_CrashCar_Flow != CrashCarFlow_End || CoolDownLeft() > TimeSpan()) return false;
  Announce(kReadyAgain);
  m_CrashCar_Flow = CrashCarFlow_Rule;
  return true;
}

void CrashCarGame::CoolDown() {
  if (!CalcuCooltime()) return ShowTimeLeft("CrashCar_End_Btn_Cooltime", CoolDownLeft(), crashCarEndSpeedSec);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMenuNewImgActive(true);
  InitCrashCar();
  SettingCrashCarWnd();
}

void CrashCarGame::StartPlay() {
  m_CrashCar_isStart = true;
  Enter(CrashCarFlow_Game);
  m_CrashCar_Vedan_Ani->Restart("attack", true);
  m_CrashCar_Vedan_Ani->OnComplete([this](const std::string& attack) { OnComplete(attack); });
  m_CrashCar_Vedan_Ani->OnEvent([this](const std::string& event) { OnEvnetVedanAni(event); });
}

void CrashCarGame::RunClock(float seconds) {
  // The combo is the playback speed: three taps within the window triple it, and none leaves it at
  // 1.
  m_CrashCar_Vedan_Ani->Speed = static_cast<float>(std::max(m_CrashCar_Combo_Cnt, 1));
  m_CrashCar_Limit_Time -= seconds;
  // Whole seconds are cut, not rounded, so 9.7 reads 09; the floor keeps a last step below zero
  // from showing a negative time.
  const int whole = std::max(static_cast<int>(m_CrashCar_Limit_Time), 0);
  SetText("CrashCar_Time", (whole < 10 ? "0" : "") + ToText(whole));

  // Taps are counted in fixed windows of a second, not from the last tap.
  m_CrashCar_Combo_Check_Time += seconds;
  if (m_CrashCar_Combo_Check_Time >= 1) {
    m_CrashCar_Combo_Check_Time = 0;
    m_CrashCar_Combo_Cnt = 0;
  }
  if (m_CrashCar_Limit_Time <= 0) CrashCarTimeOver();
}

void CrashCarGame::OnClickHeatBtn() {
  if (PlayerMgr::Inst().isEndCrashCar || !m_CrashCar_isStart) return;
  m_CrashCar_Combo_Cnt = std::min(m_CrashCar_Combo_Cnt + 1, kMaxCombo);
}

void CrashCarGame::OnComplete(const std::string& attack) {
  // The handler stays attached after time is up, so the exhaust animation also ends up here and
  // must not cost hit points.
  if (!m_CrashCar_isStart) return;
  // The name is that of the attack just finished, so damage counts at its end: 3 for the special
  // one, 1 for the others.
  m_CrashCar_Hp = std::max(m_CrashCar_Hp - (attack == "attack_special" ? 3 : 1), 0);
  ShowDamage();
  // One tap in the current one-second window is enough to bring the special attack into the draw.
  const std::string_view next = NextAttack(m_CrashCar_Combo_Cnt >= 1);
  if (next == "attack_special") engine::Tween::Delay(0.35f, [] { SoundMgr::Inst().PlayOneShot(SoundType::mach); });
  m_CrashCar_Vedan_Ani->Animation(next);
}

void CrashCarGame::ShowDamage() {
  // Counts the steps that the hit points have reached. At 26 none is, which gives picture 1; at 9
  // three are, which gives picture 4; at 0 all five are, which gives picture 6.
  const auto steps = std::ranges::count_if(kDamageSteps, [this](int hp) { return m_CrashCar_Hp <= hp; });
  m_Car->SpriteName(Format("UI/minigame_car/minigame_car_{0}", steps + 1));
}

void CrashCarGame::OnEvnetVedanAni(const std::string& event) {
  // The hit event brings only shake, sound and dent; the damage itself is done in OnComplete.
  if (event != "hit") return;
  m_ShakeTime = kShakeSeconds;
  SoundMgr::Inst().PlayOneShot(SoundType::hit_camp0);
  const Ref<engine::Object> dent = MissilePool::Inst().GetObject("hit-car-1");
  // When the pool has no dent to give, the shake and the sound still happen.
  if (!dent) return;
  const engine::Object& model = m_CrashCar_Vedan_Ani->Owner();
  // Sharing the model's parent puts both in the same local space, which the position sum below
  // needs.
  dent->AttachTo(model.Parent());
  dent->SetLayerOfTree(model.Layer);
  dent->LocalPosition(model.LocalPosition() + kFistFromFeet);
  dent->Active(true);
}

void CrashCarGame::Shake(float seconds) {
  m_ShakeTime -= seconds;
  const bool shaking = m_ShakeTime > 0;
  // The offset is added to the stored origin, not to the current place, so the car cannot drift.
  // The step that uses up the time restores place and tint.
  m_Car->Owner().LocalPosition(m_ShakeOriginPos + (shaking ? RandomPointInBall() * kShakeAmount : Vec3{}));
  m_Car->Tint = shaking ? kHitTint : Color{};
}

void CrashCarGame::CrashCarTimeOver() {
  // Stops the clock first; otherwise RunClock would call this again on the next frame.
  m_CrashCar_isStart = false;
  SoundMgr::Inst().PlayOneShot(SoundType::minigame_timeover);
  // RunClock no longer sets the speed, so a combo's speed would carry over into the exhaust
  // animation.
  m_CrashCar_Vedan_Ani->Speed = 1;
  m_CrashCar_Vedan_Ani->Restart("exhaust", true);

  const Ref<engine::Skeleton> banner = Find<engine::Skeleton>("CrashCar_TimeOver");
  banner->Owner().Active(true);
  banner->Restart("animation", false);
  banner->OnComplete([this](const std::string&) { GameEnd(); });
}

void CrashCarGame::GameEnd() {
  PlayerMgr::Inst().isEndCrashCar = true;
  // Fixed before the reward flow begins, as OnClickStartBtn sends this tier to the server.
  m_CrashCar_Reward_Tier = TierFor(m_CrashCar_Hp);
  Enter(CrashCarFlow_Reward);
  m_Roulette.SettingRewardWnd(m_CrashCar_Reward_Tier);
}
