/*
 * Runs one magic's button from click to recovery. Bind ties it to a magic and must come first,
 * since the other steps use the sprites and the number it stores. A click casts through PlayerMgr
 * and fills the cool-down sprite; Update then counts down and redraws until OnSkill empties the
 * sprite again. The seconds left live in PlayerMgr, while the sprite's fill doubles as the flag
 * that a countdown is being shown.
 */
#include "ui/lobby/UISkill.h"

#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ItemRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/modes/CGUI_PVPWin.h"

namespace {

constexpr float kEffectScale = 100;
constexpr float kEffectSeconds = 1.5f;
constexpr float kEffectSpeed = 2;  // so that the whole effect fits into its time

// The magic lesson holds the battle until the button is pressed.
void ResumeLessonBattle() {
  // Does nothing unless the skill lesson is on and at least one of its enemies has been counted as
  // killed.
  const TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType != TutorialPhase::Tutorial_Skill || tutorial.Tutorial_Enemy_Kill_Cnt <= 0) return;
  StageMgr::Inst().State = StageState::Start;
  const auto lesson = Window<CGUI_TutorialWin>();
  if (lesson && lesson->SkillBtn) lesson->SkillBtn->Active(false);
}

// The last attack slot that holds the magic, or else the first slot.
int AttackSlotOf(int magicNumber) {
  // Slots hold the magic's number less one: with slots 2, 0, 1, magic 3 is found in slot 0 and
  // magic 2 in slot 2. An empty list gives -1, so the caller has to check the result.
  const auto& slots = PlayerMgr::Inst().Magic_TopSlot_AtkIndex;
  int slot = Count(slots) - 1;
  while (slot > 0 && slots[slot] + 1 != magicNumber) --slot;
  return slot;
}

}  // namespace

void UISkill::Bind(const DBMagic& magic, Ref<engine::Object> effect) {
  engine::Analytics::Retention("UseSkill");
  m_SkillNum = magic.Index;
  m_SkillCoolTime = magic.MagicCoolTime;
  m_effect = effect;
  if (m_effect) {
    if (const auto skeleton = m_effect->Get<engine::Skeleton>()) skeleton->Speed = kEffectSpeed;
    m_effect->Active(false);
  }
  m_SkillCoolTimeSprite = Owner().Find<engine::Sprite>("CoolTime_Sprite");
  m_CoolTimeLabel = Owner().Find<engine::Label>("CoolTime_Label");
  m_Shine = Owner().Find("Shine");
  Owner().Find<engine::Sprite>("Icon")->SpriteName(magic.MagicSpriteName);
  BindClick(Owner(), {this, &UISkill::OnClickSprite});
  OnSkill();
}

void UISkill::SettingMainUiSkillBtn(bool isActive, Vec3 position) {
  Owner().Active(isActive);
  Owner().LocalPosition(position);
}

void UISkill::OnClickSprite() {
  ResumeLessonBattle();
  PlayerMgr& player = PlayerMgr::Inst();
  // A click during the cool-down or without a hero still resumes the lesson above, but casts
  // nothing.
  if (SecondsLeft() > 0 || player.Hero().empty()) return;

  // Remembered so that Update can tell when the effect's stage has been left.
  m_NowStage = player.Stage();
  if (m_effect) PlayEffect();
  if (player.IsPVPCheck) LetRivalAnswer();
  if (!player.SetSkill(m_SkillNum)) return;
  player.SkillFade();
  // A fill above zero is what makes Update start its countdown.
  m_SkillCoolTimeSprite->Fill = 1;
}

void UISkill::Update() {
  // Comes before the early return below, so that a copy left from another stage goes even when no
  // cool-down is being shown.
  if (m_Effect_Temp && m_NowStage != PlayerMgr::Inst().Stage()) m_Effect_Temp->Destroy();
  if (m_SkillCoolTimeSprite->Fill == 0) return;

  // A reference into PlayerMgr's list, so the subtraction below changes the shared value. In
  // StageState::None the time stands still, though the display is still redrawn.
  double& left = SecondsLeft();
  if (StageMgr::Inst().State != StageState::None) left -= engine::Time::RealDelta();
  if (left <= 0) return OnSkill();
  // With 2.4 of 10 seconds left the fill is 0.24 and the label shows 3, so the label does not
  // reach 0 before the magic is ready.
  m_SkillCoolTimeSprite->Fill = static_cast<float>(left / m_SkillCoolTime);
  m_CoolTimeLabel->Text(ToText(ToInt(left) + 1));
  ShowCooling(true);
}

double& UISkill::SecondsLeft() const {
  // Magic numbers start at 1 and the list at 0.
  return PlayerMgr::Inst().SkillCoolTime.at(m_SkillNum - 1);
}

void UISkill::ShowCooling(bool cooling) {
  m_CoolTimeLabel->Owner().Active(cooling);
  m_Shine->Active(!cooling);
}

void UISkill::OnSkill() {
  m_SkillCoolTimeSprite->Fill = 0;
  ShowCooling(false);
}

void UISkill::PlayEffect() {
  m_Effect_Temp = m_effect->Clone(m_effect->Parent());
  m_Effect_Temp->LocalScale(kEffectScale);
  m_Effect_Temp->Active(true);
  // Removes the copy after its time, unless Update has removed it earlier for a change of stage.
  engine::Tween::Delay(m_Effect_Temp, kEffectSeconds, {m_Effect_Temp.Get(), &engine::Object::Destroy}).Lasting();
}

// In a duel the rival answers each cast with the magic of its own slot of that number.
void UISkill::LetRivalAnswer() const {
  PlayerMgr& player = PlayerMgr::Inst();
  const int slot = AttackSlotOf(m_SkillNum);
  // The rival may have fewer magics than the player has attack slots.
  if (!HasIndex(player.PvpEnemyMagic, slot)) return;

  const auto answer = player.PvpEnemyMagic[slot];
  if (answer && answer->db) player.SetPvpEnemySkill(answer->db->Index, *answer);
  const auto duel = Window<CGUI_PVPWin>();
  if (!duel || player.PvpHiddenMagicCnt == 0) return;
  duel->SettingHiddenMagic(slot);
  duel->SettingEnemyMagic();
}
