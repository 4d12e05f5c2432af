/*
 * Draws one hero of the pick list and turns a press of its button into a pick or a release. The
 * picks themselves belong to CGUI_ChallengeDungeonWin; the row only reads the flags that the
 * window worked out when it filled the list, and does not change them after a press.
 */
#include "ui/modes/ChallengeCell.h"

#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "data/HeroRecords.h"
#include "engine/assets/Layouts.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"

namespace {

const engine::LayoutComponent<ChallengeCell> kInLayouts("ChallengeCell");

}  // namespace

void ChallengeCell::OnCreate() {
  OnClick("Select_Btn", &ChallengeCell::OncClickSellectBtn);
}

void ChallengeCell::Refresh() {
  const DBHero& hero = *m_Data->DB;
  SetKey("Hero_Name", hero.Name);
  SetSprite("Hero_Sprite", PlayerMgr::GetGradeBackSpriteName(hero.Rank));
  SetSprite("Hero_Icon", hero.Icon);
  SetSprite("Hero_Element_Sprite", ElementBadgeName(hero.ElementalType));
  SetSprite("Hero_AttackType_Sprite", AttackBadgeName(hero));
  SetText("Hero_Attak", ToText(hero.Attack));
  // Both kinds of defence are shown as one sum: 30 and 20 read as 50.
  SetText("Hero_Defense", ToText(hero.MagicDefense + hero.PhysicalDefense));
  SetText("Hero_HP", ToText(hero.Hp));
  ShowGrade(Find("Grade"), hero.Rank);
  CheckSellectState();
}

void ChallengeCell::CheckSellectState() {
  const char* caption = m_Data->IsSellect ? "학원제패영웅선택취소" : "학원제패영웅선택";
  SetKey("Select_Btn_Label", caption);
  // Both labels get the caption, since IsCover decides which of the two is seen.
  SetKey("Select_Btn_Cover_Label", caption);
  SetSprite("Select_Btn", m_Data->IsSellect ? "btn_quiet" : "btn_blue");
  Show("Select_Btn_Label", !m_Data->IsCover);
  Show("Select_Btn_Cover", m_Data->IsCover);
}

// A hero who stands in another slot is released only from there; the cover keeps taps off the row as well.
void ChallengeCell::OncClickSellectBtn() {
  const auto window = Window<CGUI_ChallengeDungeonWin>();
  if (!window || m_Data->IsCover) return;
  if (m_Data->IsSellect) {
    window->RemoveSellectHeroUID(m_Data->mParm);
  } else {
    window->AddSellectHeroUID(m_Data->UID, m_Data->mParm);
  }
  // Must follow the change above, because closing the list looks at the picks to decide whether
  // the start button pulses.
  window->SetActiveScrollGroup(false);
}
