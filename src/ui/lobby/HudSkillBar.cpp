// The HUD's magic buttons: one for every magic, of which those in the three attack slots are shown.
#include <numeric>

#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/StageRecords.h"
#include "engine/scene/Time.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/UISkill.h"

namespace {

// Marks a slot of Magic_TopSlot_AtkIndex without a magic. Any other value there is used as a
// position in m_Skill.
constexpr int kEmptySlot = -1;

// A magic that is not listed has no cast effect, and CastEffectOf gives an empty reference for it.
constexpr std::pair<MagicType, std::string_view> kCastEffects[] = {
    {MagicType::Magic_Defense, "DeffenseEffect"},      {MagicType::Magic_Heal, "HealEffect"},
    {MagicType::Magic_Shield_Physic, "FieldEffect_3"}, {MagicType::Magic_Shield_Magic, "FieldEffect_2"},
    {MagicType::Magic_Mouse, "MouseEffect"},           {MagicType::Magic_Shield_All, "FieldEffect_1"}};

// For each attack slot: the heroes' chance in percent to cast it unasked, and how often they try.
struct AutoCast {
  // Pointers to members, so that one loop can work on a different pair of PlayerMgr fields for
  // each slot.
  float PlayerMgr::*chance;
  float PlayerMgr::*timer;
  float period;
};

// CalcuAutoMagicTime indexes this by slot, so there must be an entry for every slot of
// Magic_TopSlot_AtkIndex.
constexpr AutoCast kAutoCasts[] = {{&PlayerMgr::HeroSkill_AutoMagic_One, &PlayerMgr::AutoMagicOneTimmer, 10},
                                   {&PlayerMgr::HeroSkill_AutoMagic_Two, &PlayerMgr::AutoMagicTwoTimmer, 11},
                                   {&PlayerMgr::HeroSkill_AutoMagic_Three, &PlayerMgr::AutoMagicThreeTimmer, 12}};

// The mouse's effect is only the button's; the others also belong to the squad's buffs.
bool IsSquadEffect(MagicType type) {
  return type != MagicType::Magic_Mouse;
}

Ref<engine::Object> CastEffectOf(const DBMagic& magic, const engine::Object& effects) {
  for (const auto& [type, name] : kCastEffects) {
    // The Index of the table row has to equal the value of the MagicType, as nothing else links
    // the two.
    if (static_cast<int>(type) != magic.Index) continue;
    const Ref<engine::Object> effect = effects.Child(name);
    // Besides finding the effect, this registers it with PlayerMgr, under the same index.
    if (effect && IsSquadEffect(type)) PlayerMgr::Inst().MagicEffects[magic.Index] = effect;
    return effect;
  }
  return nullptr;
}

// The magic lesson begins at the first kill, and goes on when one enemy is left.
void SkillTutorialCheck() {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType != TutorialPhase::Tutorial_Skill) return;
  const auto lesson = Window<CGUI_TutorialWin>();
  const DBStage* stage = DBMgr::Inst().Get<DBStage>(PlayerMgr::Inst().Stage());
  if (!lesson || !stage) return;

  // EnemyCount holds several counts, so the stage's total is their sum.
  const int enemies = std::reduce(stage->EnemyCount.begin(), stage->EnemyCount.end());
  const int kills = tutorial.Tutorial_Enemy_Kill_Cnt;
  // TutorialTextFlow tells which part is due, so each kill count matters in one part only. In a
  // stage of 10 enemies the first part waits for kill 1 and the second for kill 9. This is checked
  // on every UpdateSkills, hence conditions that do nothing when they are not met.
  if (kills >= 1 && lesson->TutorialTextFlow == 0) {
    OpenWindow<CGUI_TutorialWin>();
    tutorial.ProgressTutorial(TutorialPhase::Tutorial_Skill);
  } else if (kills >= enemies - 1 && lesson->TutorialTextFlow == 1) {
    tutorial.ProgressTutorial(TutorialPhase::Tutorial_Skill);
  }
}

}  // namespace

// Has to run once, before the other skill methods: both m_Skill and MagicBtn_Pos are appended to,
// so a second run would double them.
void CGUI_MainUIWin::SetSkillObj() {
  const Ref<engine::Object> effects = Find("SkillGroup/Effect");
  PlayerMgr::Inst().MagicIceEffect = effects->Child("IceEffect");
  for (const DBMagic& magic : DBMgr::Inst().GetAll<DBMagic>()) {
    UISkill& button = Find(Format("Skill_{0} Sprite", magic.Index))->Add<UISkill>();
    button.Bind(magic, CastEffectOf(magic, *effects));
    // Buttons lie in the order of the table, and slots refer to them by position, so this order
    // must match the values in Magic_TopSlot_AtkIndex.
    m_Skill.emplace_back(&button);
  }
  for (const auto* marker : {"SkillPos_1", "SkillPos_2", "SkillPos_3"}) {
    MagicBtn_Pos.push_back(Find(marker)->LocalPosition());
  }
}

void CGUI_MainUIWin::SettingMainUiSkillBtn() {
  // All buttons are hidden first, so that a magic taken out of its slot disappears without anyone
  // tracking what was there before.
  for (const auto& button : m_Skill) button->SettingMainUiSkillBtn(false, {});
  const auto& slots = PlayerMgr::Inst().Magic_TopSlot_AtkIndex;
  for (int slot = 0; slot < Count(slots); ++slot) {
    // The slot decides the place on the screen and its value decides the button: with slots {4,
    // -1, 0}, button 4 goes to the first marker, button 0 to the third, and the second stays bare.
    if (slots[slot] != kEmptySlot) m_Skill.at(slots[slot])->SettingMainUiSkillBtn(true, MagicBtn_Pos[slot]);
  }
}

void CGUI_MainUIWin::ActivateTutorialSkill() {
  PressSlot(0);
}

void CGUI_MainUIWin::SetSkillTouchBlock(bool active) {
  Show("Skill_Touch_Block", active);
}

void CGUI_MainUIWin::UpdateSkills() {
  SkillTutorialCheck();
  // Buttons outside the slots are updated as well.
  for (const auto& button : m_Skill) button->Update();
}

void CGUI_MainUIWin::CalcuAutoMagicTime() {
  // Between stages the timers stand still.
  if (StageMgr::Inst().State == StageState::None) return;
  PlayerMgr& player = PlayerMgr::Inst();
  for (int slot = 0; slot < Count(player.Magic_TopSlot_AtkIndex); ++slot) {
    const auto& [chance, timer, period] = kAutoCasts[slot];
    // Likewise for a slot that is empty or has no chance: its timer keeps the value it had and
    // goes on from there later.
    if (player.*chance == 0 || player.Magic_TopSlot_AtkIndex[slot] == kEmptySlot) continue;
    // Real time, so a faster game does not bring more attempts.
    player.*timer -= engine::Time::RealDelta();
    if (player.*timer >= 0) continue;
    // A chance of 25 casts on rolls below 25, and a chance of 0 was already passed over above.
    if (player.*chance > engine::Rng().Range(0, 100)) PressSlot(slot);
    // The full period starts again whether or not the roll succeeded.
    player.*timer = period;
  }
}

void CGUI_MainUIWin::PressSlot(int slot) {
  const int magic = PlayerMgr::Inst().Magic_TopSlot_AtkIndex[slot];
  // An automatic cast, the tutorial and PressSlot's other callers all go through the button's own
  // click handler, so they follow the same rules as a tap.
  if (magic != kEmptySlot) m_Skill.at(magic)->OnClickSprite();
}
