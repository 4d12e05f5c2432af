// The evolve and transcend tabs of the hero detail window. Their buttons' covers are the only check of what is short.
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "data/HeroGrowth.h"
#include "data/HeroRecords.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"

namespace {

// Materials and amounts are two lists matched by position. An entry without its partner is
// ignored: three materials with two amounts count as two.
int MaterialKinds(const DBHero& hero) {
  return std::min(Count(hero.Material), Count(hero.Mat_Value));
}

// The heroes of that kind in the waiting room that may be used up for `hero`.
int CountSpares(int index, const HeroCellData& hero) {
  return static_cast<int>(std::ranges::count_if(PlayerMgr::Inst().HeroTeam, [&](const HeroPtr& spare) {
    // Heroes with medal levels are not counted as spares. The UID test keeps the hero from being
    // its own material when it sits in the waiting room itself.
    return spare->DB->Index == index && spare->MedalLevel == 0 && spare->UID != hero.UID;
  }));
}

// SetTrans reads three materials with their amounts and dereferences their records unasked, so it
// relies on this test first.
bool HasTransMaterials(const DBHero& hero) {
  return MaterialKinds(hero) >= HeroSheet::kMaterialSlots &&
         std::ranges::all_of(hero.Material, [](int index) { return DBMgr::Inst().Get<DBHero>(index) != nullptr; });
}

}  // namespace

void CGUI_HeroInfoWin::BindEvolution() {
  OnClick("Evolve_Btn", [this] { OnClickEvolve(false); });
  OnClick("TicketEvolve_Btn", [this] { OnClickEvolve(true); });
  OnClick("Trans_Btn", [this] { OnClickTrans(false); });
  OnClick("TicketTrans_Btn", [this] { OnClickTrans(true); });
  Sheet().OnRelatedHero([this](int index) {
    OpenWindow<CGUI_HeroCollecionInfoWin>();
    // The window is looked up after it is opened, and skipped if it cannot be had. The present
    // hero's index goes along with that of the tapped one.
    if (const auto info = Window<CGUI_HeroCollecionInfoWin>()) info->Set_PopUp(index, true, HeroData->DB->Index);
  });
}

// Works out isEvolveOK afresh: there must be an evolved form, enough of each material and enough
// jewels. OnEvolve relies on the result later, so this has to run again whenever the hero, the
// waiting room or the jewels change.
void CGUI_HeroInfoWin::SetEvolve() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const DBHero& hero = *HeroData->DB;
  isEvolveOK = Sheet().ShowEvolution(hero);
  if (!isEvolveOK) return;

  for (int i = 0; i < std::min(MaterialKinds(hero), HeroSheet::kMaterialSlots); ++i) {
    // The loop goes on after a shortage, because each call also writes that slot's count and
    // cover.
    if (!ShowMaterialCount(HeroSheet::EvolveMaterial(i), i)) isEvolveOK = false;
  }
  const int jewels = HeroGrowth::EvolveJewels(hero);
  if (player.Dia() < jewels) isEvolveOK = false;
  SetText("Evolve_Btn_Medal_Count", ToText(jewels));
  Show("Evolve_Btn_Cover", !isEvolveOK);

  const int tickets = HeroGrowth::EvolveTickets(hero);
  SetText("TicketEvolve_Btn_Ticket_Count", Format("{0}/{1}", player.EvolveTicket, tickets));
  Show("TicketEvolve_Btn_Cover", player.EvolveTicket < tickets);
  // The evolved form is covered only when neither way is open, by materials and jewels or by
  // tickets.
  Show(HeroSheet::EvolveTarget().cover, !isEvolveOK && player.EvolveTicket < tickets);
}

// The choice between tickets and materials is kept in isTicketOK, since the popup's action takes
// no argument.
void CGUI_HeroInfoWin::OnClickEvolve(bool ticket) {
  if (m_EvolveUnanswered) return;
  PlayerMgr& player = PlayerMgr::Inst();
  if (IsInWaitingRoom()) return player.ShowNotice("알림", LanguageM::GetTextValue("진화는영웅덱"));
  isTicketOK = ticket;
  player.SetPopupAndOpen(LanguageM::GetTextValue("진화"), LanguageM::GetTextValue("진화 하시겠습니까?"),
                         {this, &CGUI_HeroInfoWin::OnEvolve}, nullptr, false);
}

void CGUI_HeroInfoWin::OnEvolve() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ClosePopup();
  // Asked again because the popup may have stood open for a while: the hero may be gone or another
  // request under way.
  if (!HeroData || m_EvolveUnanswered || !(isEvolveOK || isTicketOK)) return;

  // Set before the request goes out, so that a second press is ignored until EndEvolve clears it.
  m_EvolveUnanswered = true;
  player.EvolveUid = HeroData->UID;
  // Paid with tickets, the request carries no list of materials.
  if (isTicketOK) return NetworkManager::Inst().RequestTransHero(HeroData->UID);
  ChooseMaterials();
  NetworkManager::Inst().RequestTransHero(HeroData->UID, player.MatUidList);
}

// Must run once the request is settled, whether it succeeded or not. Until then OnClickEvolve,
// OnEvolve and OnTrans all return at once.
void CGUI_HeroInfoWin::EndEvolve() {
  m_EvolveUnanswered = false;
  isTicketOK = false;
  PlayerMgr::Inst().EvolveUid = 0;
  PlayerMgr::Inst().MatUidList.clear();
}

void CGUI_HeroInfoWin::SetTrans() {
  PlayerMgr& player = PlayerMgr::Inst();
  const DBHero& hero = *HeroData->DB;
  // A hero that has transcended before stays the same kind, so it is its own target. Otherwise the
  // target is the hero named by Evovle_Index.
  const bool again = HeroGrowth::HasTranscended(hero);
  const DBHero* target = again ? &hero : DBMgr::Inst().Get<DBHero>(hero.Evovle_Index);
  // The whole window closes when a record is missing, as the slots below cannot be filled without
  // them.
  if (!target || !HasTransMaterials(hero)) {
    Close();
    return player.ShowNotice("알림", "No Info : " + LanguageM::GetTextValue(hero.Name));
  }

  player.HeroTransOriginIndex = hero.Index;
  const bool atMost = HeroData->TransValue >= Constant::HeroTransMaxValue;
  Show("Trans_Max_Label", atMost);
  Show("Trans_Icon_Group", !atMost);
  Sheet().ShowSlot(HeroSheet::TransTarget(), *target);
  SetText("Trans_Value", LanguageM::Format("초월수치", HeroData->TransValue));

  bool complete = true;
  for (int i = 0; i < HeroSheet::kMaterialSlots; ++i) {
    Sheet().ShowSlot(HeroSheet::TransMaterial(i), *DBMgr::Inst().Get<DBHero>(hero.Material[i]));
    if (!ShowMaterialCount(HeroSheet::TransMaterial(i), i)) complete = false;
  }
  if (!again) {
    // The first transcendence counts the hero itself among the first material.
    const std::string owned = IsInWaitingRoom() ? "-" : ToText(CountSpares(hero.Material[0], *HeroData) + 1);
    // Replaces the count just written by ShowMaterialCount. With one spare and an amount of 2,
    // "(1/2)" becomes "(2/3)". Both sides grow by one, so the cover set before still fits. In the
    // waiting room the owned number is a dash.
    SetText(HeroSheet::TransMaterial(0).count, Format("({0}/{1})", owned, hero.Mat_Value[0] + 1));
  }

  SetText("Trans_Btn_Price", ToText(HeroGrowth::TranscendJewels(hero)));
  Show("Trans_Btn_Cover", !complete);
  SetText("TicketTrans_Btn_Ticket_Count",
          Format("{0}/{1}", player.HeroTransTicket, Constant::HeroTransTicketNeedCount));
  Show("TicketTrans_Btn_Cover", player.HeroTransTicket < Constant::HeroTransTicketNeedCount);
}

void CGUI_HeroInfoWin::OnClickTrans(bool ticket) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Refused before the question is put, as only a hero in the deck can transcend.
  if (IsInWaitingRoom())
    return player.ShowNotice("알림", LanguageM::GetTextValue("초월은 영웅슬롯에 배치되어야 가능합니다."));
  isTicketTrans = ticket;
  player.SetPopupAndOpen("초월(로컬라이징)", LanguageM::GetTextValue("영웅을 초월하시겠습니까?"),
                         {this, &CGUI_HeroInfoWin::OnTrans}, nullptr, false);
}

void CGUI_HeroInfoWin::OnTrans() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ClosePopup();
  if (!HeroData || m_EvolveUnanswered) return;
  Debug::Log("초월 시도하는 영웅 정보");
  Debug::Log(Format("초월 시도하는 영웅 ID : {0}", HeroData->DB->Index));
  Debug::Log(Format("초월 시도하는 영웅 UID : {0}", HeroData->UID));

  // Tells the server whether this is a repeated transcendence or the first one.
  const bool refresh = HeroGrowth::HasTranscended(*HeroData->DB);
  if (isTicketTrans) return NetworkManager::Inst().CreateRequestTransHeroGrade7(HeroData->UID, refresh);
  ChooseMaterials();
  NetworkManager::Inst().CreateRequestTransHeroGrade7(HeroData->UID, refresh, player.MatUidList);
}

// Shows one material's count and reports whether it suffices, so callers can sum up over the
// slots. The position must lie within both the material and the amount list.
bool CGUI_HeroInfoWin::ShowMaterialCount(const HeroSheet::Slot& slot, int position) {
  const int owned = CountSpares(HeroData->DB->Material[position], *HeroData);
  const int needed = HeroData->DB->Mat_Value[position];
  SetText(slot.count, Format("({0}/{1})", owned, needed));
  Show(slot.cover, owned < needed);
  return owned >= needed;
}

// Gathers the heroes to be used up in the player's MatUidList, which the request then sends. It
// asks once for each copy needed: amounts of 2, 1 and 1 make four calls. The list is emptied
// first, or an earlier choice would be sent along.
void CGUI_HeroInfoWin::ChooseMaterials() {
  PlayerMgr& player = PlayerMgr::Inst();
  const DBHero& hero = *HeroData->DB;
  player.EvolveUid = HeroData->UID;
  player.MatUidList.clear();
  for (int kind = 0; kind < MaterialKinds(hero); ++kind) {
    for (int i = 0; i < hero.Mat_Value[kind]; ++i)
      player.GetMatHeroTeamEvolve(hero.Material[kind], player.MatUidList, HeroData->UID);
  }
}
