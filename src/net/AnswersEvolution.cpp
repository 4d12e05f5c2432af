// Answers to evolving and transcending a hero.
#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "protocol/Heroes_generated.h"
#include "stage/StageMgr.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroTransPopUpWin.h"
#include "ui/heroes/CGUI_HeroTransSevenWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/modes/CGUI_AdventureWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

using namespace NetCommon;

namespace {

// Takes each hero out of the adventure and then out of the player's teams. The parameter is
// generic because one caller passes the player's own list and the other the uids from the answer.
void UseUpMaterials(const auto& uids) {
  for (const int uid : uids) {
    AdventureManager::Inst().RemoveSellHeroIcon(uid);
    PlayerMgr::Inst().RemoveHeroTeamEvolve(uid);
  }
}

// Ends the handler when the hero is no longer among the records, and forgets the hero and the
// materials chosen for it. Tickets, materials and balances that the caller has already taken stay
// as they are.
void GiveUpOnHero() {
  PlayerMgr::Inst().EvolveUid = 0;
  PlayerMgr::Inst().MatUidList.clear();
  Debug::Log("uid맞는 애들 없어서 리턴");
}

// Gives the hero new records, at the end of every list that held it, and returns the one of the decks. A unit in
// battle keeps the old one.
HeroPtr ChangeForm(const HeroCellData& old, int uid, const DBHero& form, int transValue) {
  // Level and medal level carry over from the old record, while form, uid and TransValue are new.
  // It is called twice because storage and decks need different ScrollType values. The two results
  // are separate objects, so a later change must be made to both.
  const auto makeRecord = [&](SoldierScrollType list) {
    const auto record = std::make_shared<HeroCellData>(&form, old.Level, ObjectTeam::Player, false);
    record->Index = form.Index;
    record->UID = uid;
    record->MedalLevel = old.MedalLevel;
    record->TransValue = transValue;
    record->ScrollType = list;
    return record;
  };
  const auto replace = [&](HeroList& list, const HeroPtr& record) {
    // A list that did not hold the hero is left alone, so the hero joins no squad it was not in.
    if (!FindByUid(list, old.UID)) return;
    // The old record must go before the new one is added. A grade 7 transcendence keeps the uid,
    // so in the other order the removal could hit the new record.
    RemoveByUid(list, old.UID);
    list.push_back(record);
  };

  PlayerMgr& player = PlayerMgr::Inst();
  const HeroPtr owned = makeRecord(SoldierScrollType::SoldierStorage);
  const HeroPtr inDeck = makeRecord(SoldierScrollType::Soldier);
  replace(player.HeroTeamTotal, owned);
  replace(player.HeroTeam, owned);
  for (HeroList& squad : player.HeroSquadarr) replace(squad, inDeck);
  player.RefreshHaveHero(form.Index);
  // The adventure is told both uids, because an evolution may give the hero a new one.
  if (const auto adventure = Window<CGUI_AdventureWin>()) adventure->ReplaceHero(old.UID, uid);
  return inDeck;
}

// Called from the fade that Evolve starts. The result is opened and filled before the detail
// window behind it closes.
void PresentEvolution(int before, int after) {
  OpenWindow<CGUI_HeroTransPopUpWin>();
  if (const auto result = Window<CGUI_HeroTransPopUpWin>()) result->SettingWnd(before, after);
  CloseWindow<CGUI_HeroInfoWin>();
}

void Evolve(const ResponseTransHero& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto detail = Window<CGUI_HeroInfoWin>();
  engine::Analytics::Retention("TransHero");
  player.EvolveTicket = answer.RemainTransTicket();
  TakeJewelBalance(answer.RemainJewel());
  // Heroes are used up only if the evolution was not paid with a ticket. The detail window knows
  // which, and it must be asked before PresentEvolution closes it.
  if (detail && !detail->isTicketOK) UseUpMaterials(player.MatUidList);

  // This pointer keeps the old record alive after ChangeForm has removed it from the lists, so its
  // UID and DB can still be read below.
  const HeroPtr old = player.GetHeroCellDataByUID(player.EvolveUid);
  if (!old) return GiveUpOnHero();
  const auto* form = DBMgr::Inst().Get<DBHero>(answer.HeroID());
  if (!form) return;

  ChangeForm(*old, answer.HeroUID(), *form, 0);
  if (detail) detail->Redraw(old->UID, answer.HeroUID());
  SoundMgr::Inst().PlayOneShot(SoundType::rebirth_start);
  // The callback may run after this function has returned, so the old index is copied. The form is
  // captured as a pointer into the tables and must stay loaded until then.
  StageMgr::Inst().EvolveFade([before = old->DB->Index, form] { PresentEvolution(before, form->Index); }, nullptr);
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->RefreshRows();
  CNGUIManager::GetInstance().RefreshUIMedal();
}

// Ending the evolution and refreshing the jobs happen after a refusal too, and after each early
// return in Evolve. Otherwise the detail window would be left waiting.
void OnTransHero(const ResponseTransHero& answer) {
  if (!Refused(answer.Result())) Evolve(answer);
  if (const auto detail = Window<CGUI_HeroInfoWin>()) detail->EndEvolve();
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->RefreshRows();
}

void OnTransHeroGrade7(const ResponseTransHeroGrade7& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Only the lower count tells that tickets were used.
  if (answer.RemainTransTicket2() < player.HeroTransTicket) {
    // With 5 tickets held, an answer of 4 means tickets paid and the new count is stored. An
    // answer of 5 means heroes paid, and their uids come with the answer.
    player.HeroTransTicket = answer.RemainTransTicket2();
  } else {
    UseUpMaterials(OrEmpty(answer.MatHeroUID()));
  }

  // The answer's uid finds the old record because this step keeps it. Evolve has to use the
  // remembered EvolveUid instead, as its answer carries the new uid.
  const HeroPtr old = FindByUid(player.Hero(), answer.HeroUID());
  if (!old) return GiveUpOnHero();
  TakeJewelBalance(answer.RemainJewel());
  const auto* form = DBMgr::Inst().Get<DBHero>(answer.HeroID());
  if (!form) return;

  OpenWindow<CGUI_HeroTransSevenWin>();
  if (const auto stage = Window<CGUI_HeroTransSevenWin>()) {
    // HeroTransOriginIndex still belongs to the form being left. It has to be read before the
    // detail window takes in the new record below.
    stage->SettingTransStart(player.HeroTransOriginIndex, form->Index, answer.Percent());
  }
  const HeroPtr record = ChangeForm(*old, answer.HeroUID(), *form, answer.Percent());
  // The detail takes in the new form, and with it the origin of the next transcendence, before it closes.
  if (const auto detail = Window<CGUI_HeroInfoWin>()) detail->SettingHeroInfomation(record);
  CloseWindow<CGUI_HeroInfoWin>();
}

}  // namespace

// OnTransHero must also see refusals, because it has to end the evolution in the detail window.
// The grade 7 handler has no result check and is registered for success.
void AddEvolutionAnswers(AnswerTable& table) {
  table.Always(OnTransHero);
  table.OnSuccess(OnTransHeroGrade7);
}
