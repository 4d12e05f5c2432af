/*
 * Shows a hero of the tables and lets a related hero take its place for a while. m_NowHeroIndex
 * remembers the first hero, and m_isClickMaterial tells that a related one is on view. Close reads
 * that flag: if it is set, it returns to the first hero, otherwise it closes the window. Set_PopUp
 * does the filling and has no effect until the window is open.
 */
#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroGrowth.h"
#include "data/HeroRecords.h"
#include "engine/widgets/Toggle.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/HeroSheet.h"

namespace {

constexpr std::string_view kDetailTab = "Hero_Detail_Tab";
constexpr std::string_view kEvolveTab = "Hero_Evolve_Tab";

}  // namespace

void CGUI_HeroCollecionInfoWin::Init() {
  INGUIWin::Init();
  OnClick("HeroInfo_Quit_Btn", &CGUI_HeroCollecionInfoWin::Close);
  OnClick("HeroInfo_Block", &CGUI_HeroCollecionInfoWin::Close);
  HeroSheet(MemWin).OnRelatedHero([this](int index) { OnClickEvolveSprite(index); });
}

void CGUI_HeroCollecionInfoWin::Open() {
  // With a related hero on view the window is already set up; going on would change the tab and
  // add the back action a second time.
  if (m_isClickMaterial) return;
  INGUIWin::Open();
  SelectTab(kDetailTab);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroCollecionInfoWin::Close});
}

void CGUI_HeroCollecionInfoWin::Close() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (m_isClickMaterial) {
    // Passing false clears the flag, so the next Close really closes. The evolution tab is chosen
    // because the related heroes are tapped there.
    Set_PopUp(m_NowHeroIndex, false, 0);
    SelectTab(kEvolveTab);
    return player.RemoveBack({this, &CGUI_HeroCollecionInfoWin::CloseMatPopUp});
  }
  player.RemoveBack({this, &CGUI_HeroCollecionInfoWin::Close});
  player.RemoveBack({this, &CGUI_HeroCollecionInfoWin::ReturHeroWin});
  if (IsShown()) INGUIWin::Close();
}

void CGUI_HeroCollecionInfoWin::Set_PopUp(int index, bool isClickMaterial, int nowHeroIndex) {
  if (!MemInit || !IsShown()) return;
  m_isClickMaterial = isClickMaterial;
  if (!isClickMaterial) m_NowHeroIndex = index;
  // Opens directly on a related hero: Set_PopUp(12, true, 5) shows 12 but remembers 5, to which
  // Close then returns.
  if (nowHeroIndex != 0) {
    PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroCollecionInfoWin::ReturHeroWin});
    m_NowHeroIndex = nowHeroIndex;
  }

  const auto* hero = DBMgr::Inst().Get<DBHero>(index);
  if (!hero) return;
  SetEvolve(*hero);
  const HeroSheet sheet(MemWin);
  sheet.ShowCatalogue(*hero);
  sheet.ScrollToTop();
}

void CGUI_HeroCollecionInfoWin::SetEvolve(const DBHero& hero) {
  Show(kEvolveTab, hero.Rank < HeroGrowth::kLastEvolvedGrade);
  if (!HeroSheet(MemWin).ShowEvolution(hero)) return;
  // Bounded by both the hero's materials and the slots of the sheet, so that neither is overrun.
  for (int i = 0; i < std::min(Count(hero.Mat_Value), HeroSheet::kMaterialSlots); ++i) {
    SetText(HeroSheet::EvolveMaterial(i).count, ToText(hero.Mat_Value[i]));
  }
}

void CGUI_HeroCollecionInfoWin::OnClickEvolveSprite(int index) {
  if (m_isClickMaterial) return;
  SelectTab(kDetailTab);
  // The 0 leaves m_NowHeroIndex on the first hero, which is where Close must lead back.
  Set_PopUp(index, true, 0);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroCollecionInfoWin::CloseMatPopUp});
}

void CGUI_HeroCollecionInfoWin::SelectTab(std::string_view tab) {
  Find<engine::Toggle>(tab)->On(true);
}

void CGUI_HeroCollecionInfoWin::CloseMatPopUp() {
  Close();
}

// The first Close only goes back to the first hero and clears the flag; the second one closes the
// window.
void CGUI_HeroCollecionInfoWin::ReturHeroWin() {
  Close();
  Close();
}
