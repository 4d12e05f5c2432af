// The challenge's battle as its window shows it: the heroes' gauges, the tap gauge, the score and the result.
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "battle/FSMObject.h"
#include "data/StageRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerMgr.h"
#include "stage/MissilePool.h"
#include "stage/StageMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/ModeBattle.h"

using engine::Object;
using engine::Sprite;

namespace {

// Size gained for each point of the tap gauge: at 50 points a hero is drawn at 1 + 50 * 0.02 = 2
// times its normal size.
constexpr float kGrowthPerPoint = 0.02f;
constexpr float kSparkScale = 0.5f;
constexpr float kIconPitch = 69;
constexpr float kLargestIconScale = 1.5f;

void RenewGoldPanels() {
  ObjectPooling::Inst().RefreshObj("GoldPlusPanel", 10);
}

// Puts a pooled spark where the filled part of the gauge ends, measured from the gauge's centre.
// With a width of 200, a fill of 0.75 gives x = 50 and a fill of 0.5 gives 0. If the pool has no
// spark to give, the effect is left out.
void SparkAtEdge(Sprite& gauge) {
  const Ref<Object> spark = MissilePool::Inst().GetObject("hit-car-1");
  if (!spark) return;
  spark->AttachTo(gauge.Owner());
  spark->SetLayerOfTree(gauge.Owner().Layer);
  spark->LocalScale(kSparkScale);
  spark->LocalPosition({gauge.Size.x * (gauge.Fill - 0.5f), 0, 0});
  spark->Active(true);
}

}  // namespace

void CGUI_ChallengeDungeonWin::BindBattle() {
  m_ResultPopup = Find("ChallengeDungeonReword_Popup");
  // Recorded before RewardBattle can move the label. Later positions are worked out from this
  // value, so repeated results do not make the label drift.
  m_ResultInfoY = Find("ChallengeDungeonReword_Popup_Info_Label")->LocalPosition().y;
  OnClick("TouchArea", &CGUI_ChallengeDungeonWin::OnClickBattleTouch);
  OnClick("ChallengeDungeonReword_Popup_Ok_Btn", &CGUI_ChallengeDungeonWin::CloseRewardPopup);
}

void CGUI_ChallengeDungeonWin::StartBattle() {
  SetTicketCount();
  SetActiveAreaGroup(false);
  // This empties the picks and the area. The battle does not need them any more, since
  // OnClickStartBtn has already copied the team into PlayerMgr.
  SetActiveEnterSellect(false, 0);
  // Set before the fade, because BuildBattle gives up when it finds the flag cleared.
  PlayerMgr::Inst().IsChallangeCheck = true;
  StageMgr::Inst().FadeAction({this, &CGUI_ChallengeDungeonWin::BuildBattle}, false);
}

void CGUI_ChallengeDungeonWin::BuildBattle() {
  if (!PlayerMgr::Inst().IsChallangeCheck) return;  // given up during the fade
  // RewardBattle takes this back action off again and puts the one for the result popup in its
  // place.
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ChallengeDungeonWin::QuitBattle});
  SoundMgr::Inst().PlayVsBGM();
  StageMgr::Inst().SetChallenge();
  SetActiveBattleInfo(true);
  RenewGoldPanels();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMainUIActiveFalse();
}

void CGUI_ChallengeDungeonWin::SetActiveBattleInfo(bool isactive) {
  Show("ChallengeDungeon_BattleInfo_Group", isactive);
  if (!isactive) return;
  // A new battle starts from an empty gauge. The call below carries the zero on to the label, the
  // animation speed and the heroes' size.
  m_Gauge = {};
  SetTouchGuage(0);
  ShowHeroIcons();
}

// The row is centred, and the fewer its heroes the larger they are.
void CGUI_ChallengeDungeonWin::ShowHeroIcons() {
  const HeroList& heroes = PlayerMgr::Inst().ChallengePlayerHero;
  const Ref<Object> row = Find("HeroIcon");
  list_MyHero.clear();
  for (int i = 0; i < row->ChildCount(); ++i) {
    const Ref<Object> icon = row->Child(i);
    icon->Active(HasIndex(heroes, i));
    if (!icon->Active()) continue;
    const DBHero& hero = *heroes[i]->DB;
    // Places the icons symmetrically around 0. Three heroes stand at -69, 0 and 69, two at -34.5
    // and 34.5.
    icon->LocalPosition({kIconPitch * static_cast<float>(2 * i + 1 - Count(heroes)) / 2, 0, 0});
    icon->Find<Sprite>("BG")->SpriteName(PlayerMgr::GetGradeBackSpriteName(hero.Rank));
    icon->Find<Sprite>("CharSprite")->SpriteName(hero.Icon);
    ShowGrade(icon->Find("Star"), hero.Rank);
    // The cell keeps the hero's UID, by which UpdateBattleInfo finds the gauge again. Heroes
    // beyond the last icon get no cell.
    list_MyHero.push_back({heroes[i]->UID, icon->Find<Sprite>("HpBar")});
    list_MyHero.back().HpBar->Fill = 1;
  }
  // With ten icons in the row, eight heroes give a scale of 1.25, while five would give 2 and are
  // held at 1.5.
  row->LocalScale(
      std::min(static_cast<float>(row->ChildCount()) / static_cast<float>(heroes.size()), kLargestIconScale));
}

// A gauge that has reached 0 stays there, even when its hero comes back.
void CGUI_ChallengeDungeonWin::UpdateBattleInfo(int uid, float value) {
  // A uid without a cell is ignored, and the value is a share of full health, where 1 is a full
  // bar.
  const auto cell = std::ranges::find(list_MyHero, uid, &MyHeroCell::HeroUID);
  if (cell != list_MyHero.end() && cell->HpBar->Fill > 0) cell->HpBar->Fill = std::clamp(value, 0.f, 1.f);
}

// Spreads one gauge value, in percent, over everything that depends on it. A value of 50 fills
// half the bar, runs the joystick animation at 1.5 and doubles the fighters' size. The attack
// speed takes the value unscaled.
void CGUI_ChallengeDungeonWin::SetTouchGuage(float value) {
  PlayerMgr& player = PlayerMgr::Inst();
  const float fill = value * 0.01f;
  player.ChallengeAttackSpeed = value;
  SetText("HitPercent", Format("{0}%", ToInt(value)));
  Find<Sprite>("HitGuage")->Fill = fill;
  Find<engine::Skeleton>("Joystick")->Speed = 2 * fill + 0.5f;
  for (const auto& unit : player.PlayerTeamObj) {
    // The scale is worked out from the record's ObjectSize and not from the current scale, so
    // repeated calls do not add up.
    if (unit && unit->IsLivingFighter())
      unit->Owner().LocalScale(unit->DB().ObjectSize * (1 + value * kGrowthPerPoint));
  }
}

void CGUI_ChallengeDungeonWin::OnClickBattleTouch() {
  // A tap that the gauge does not accept has no effect, spark or sound.
  if (!m_Gauge.Tap(engine::Time::DeviceUtcNow())) return;
  SetTouchGuage(m_Gauge.Value());
  // Comes after SetTouchGuage, because the spark is placed by the bar's new fill.
  SparkAtEdge(*Find<Sprite>("HitGuage"));
  SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
}

void CGUI_ChallengeDungeonWin::DecayTouchGuage() {
  // The gauge stands still outside a running challenge, for example once RewardBattle has set the
  // state to None.
  if (StageMgr::Inst().State != StageState::Challenge) return;
  if (m_Gauge.Decay(engine::Time::DeviceUtcNow())) SetTouchGuage(m_Gauge.Value());
}

// Adds the share of heroes still alive to the share of health left, which gives 0 to 2. With four
// of five heroes alive and half of the total health left, the score is 0.8 + 0.5 = 1.3.
float CGUI_ChallengeDungeonWin::CacluScore() {
  int heroes = 0;
  int living = 0;
  BigInteger hp;
  BigInteger maxHp;
  for (const auto& unit : PlayerMgr::Inst().PlayerTeamObj) {
    if (!unit || unit->IsCamp()) continue;
    ++heroes;
    // The dead still count towards the maximum, so each loss lowers both shares.
    maxHp += unit->MaxHP;
    if (unit->IsDead()) continue;
    ++living;
    hp += unit->HP;
  }
  // Without heroes or health there is nothing to divide by, and the score is 0.
  if (heroes == 0 || maxHp == 0) return 0;
  const float livingShare = static_cast<float>(living) / static_cast<float>(heroes);
  const float hpShare = static_cast<float>(hp.ToInt64()) / static_cast<float>(maxHp.ToInt64());
  return std::clamp(livingShare + hpShare, 0.f, 2.f);
}

void CGUI_ChallengeDungeonWin::QuitBattle() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (!player.IsChallangeCheck) return;
  player.SetPopupAndOpen("던전", LanguageM::GetTextValue("던전을 나가시겠습니까?"),
                         {this, &CGUI_ChallengeDungeonWin::PopupOk}, {&player, &PlayerMgr::ClosePopup}, false);
}

void CGUI_ChallengeDungeonWin::PopupOk() {
  // Giving up counts as a defeat. The stage id is not looked up in that case, so 0 will do.
  RewardBattle(false, false, 0);
}

void CGUI_ChallengeDungeonWin::RewardBattle(bool iswin, bool ismail, int stageid) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Nothing may decide the battle a second time: neither a camp that falls behind the popup, nor the quit question.
  StageMgr::Inst().State = StageState::None;
  player.ClosePopup();
  player.RemoveBack({this, &CGUI_ChallengeDungeonWin::QuitBattle});
  // From here on QuitBattle returns at once.
  player.IsChallangeCheck = false;
  m_ResultPopup->Active(true);
  player.AddBackEvent({this, &CGUI_ChallengeDungeonWin::CloseRewardPopup});

  Show("ChallengeDungeonReword_Popup_Vedan_Win", iswin);
  Show("ChallengeDungeonReword_Popup_Vedan_Lose", !iswin);
  SetKey("ChallengeDungeonReword_Popup_Info_Label", !iswin   ? "학원제패패배팝업"
                                                    : ismail ? "학원제패승리팝업"
                                                             : "학원제패승리팝업2");

  // Only a win with ismail set shows a reward. In the other cases the pointer stays null, which
  // also decides where the message stands.
  const DBChallengeDungeon* rewarded = iswin && ismail ? FindArea(stageid) : nullptr;
  Show("ChallengeDungeonReword_Popup_RewardObj", rewarded != nullptr);
  // Without a reward the message comes halfway down into its room, so that no hole is left above the button.
  const Ref<Object> info = Find("ChallengeDungeonReword_Popup_Info_Label");
  const float rewardY = Find("ChallengeDungeonReword_Popup_RewardObj")->LocalPosition().y;
  const Vec3 at = info->LocalPosition();
  // With the label's own height at 60 and the reward's at -40, a message without a reward stands
  // at 10.
  info->LocalPosition({at.x, rewarded ? m_ResultInfoY : (m_ResultInfoY + rewardY) / 2, at.z});
  if (!rewarded) return;
  ShowRewardIcon(stageid, Find<Sprite>("ChallengeDungeonReword_Popup_Icon"), false);
  SetText("ChallengeDungeonReword_Popup_Value", ToText(rewarded->RewardValue));
}

void CGUI_ChallengeDungeonWin::HideRewardPopup() {
  m_ResultPopup->Active(false);
  SetActiveBattleInfo(false);
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ChallengeDungeonWin::CloseRewardPopup});
}

void CGUI_ChallengeDungeonWin::CloseRewardPopup() {
  // The button and the back action both lead here. The check keeps a second call from resuming the
  // stages again.
  if (!m_ResultPopup->Active()) return;
  HideRewardPopup();
  SetActiveAreaGroup(true);
  ReturnToStages();
}

void CGUI_ChallengeDungeonWin::ReturnToStages() {
  RenewGoldPanels();
  ResumeStageLoop();
}
