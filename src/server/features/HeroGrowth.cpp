// What becomes of an owned hero: medal levels and their refund, sale, evolution and transcendence.
#include "data/HeroGrowth.h"

#include <map>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "protocol/Heroes_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kLeastTransValue = 100;

// The reference points into the account's list, so it must not be used after Dismiss or
// ChangeForm, which remove or reorder the elements.
Hero& Owned(Call& call, int uid) {
  return Found(FindHero(call.account, uid), PacketResult::InvalidHeroUID);
}

const DBHero& Kind(const Call& call, int id) {
  return Found(call.tables.Get<DBHero>(id), PacketResult::InvalidHeroID);
}

// Looks at the current squad only: a hero that is just in another squad counts as waiting.
bool IsInDeck(const HeroState& heroes, int uid) {
  return std::ranges::count(heroes.squads[heroes.currentSquad], uid) > 0;
}

// References to the other owned heroes do not survive it.
void Dismiss(Account& account, int uid) {
  Require(!account.adventure.IsAway(uid), PacketResult::HeroInAdventure);
  HeroState& heroes = account.heroes;
  std::erase_if(heroes.owned, [uid](const Hero& hero) { return hero.uid == uid; });
  // No squad may go on naming a hero that is no longer owned.
  for (std::vector<int>& squad : heroes.squads) std::erase(squad, uid);
}

// The materials must be exactly those of the recipe, from the waiting room and without medal levels.
void UseMaterials(Call& call, const DBHero& recipe, int heroUid, const std::vector<int>& uids) {
  // Amounts are summed by kind, so a recipe that lists kind 7 twice, with 1 and 2, asks for three
  // of it.
  std::map<int, int> missing;
  for (int i = 0; i < std::min(Count(recipe.Material), Count(recipe.Mat_Value)); ++i) {
    missing[recipe.Material[i]] += recipe.Mat_Value[i];
  }
  // Each material is dismissed as soon as it is accepted, so a uid that is sent twice is not found
  // the second time.
  for (const int uid : uids) {
    const Hero& material = Found(FindHero(call.account, uid), PacketResult::WrongIngredient);
    Require(uid != heroUid && !IsInDeck(call.account.heroes, uid), PacketResult::WrongIngredient);
    Require(material.medalLevel == 0, PacketResult::RecoverFirst);
    // A kind outside the recipe starts at 0 here and drops to -1, so it is refused just like one
    // material too many.
    Require(--missing[material.id] >= 0, PacketResult::WrongIngredient);
    Dismiss(call.account, uid);
  }
  for (const auto& [id, count] : missing) Require(count == 0, PacketResult::NoIngredient);
}

// Like the client, moves the hero to the end of its lists, so that their order is the same after the next login.
Hero& ChangeForm(Call& call, int uid, int id) {
  HeroState& heroes = call.account.heroes;
  // The others keep their order and the hero ends up last, which is why back() below finds it. The
  // uid must be an owned one, or another hero would be changed.
  std::ranges::stable_partition(heroes.owned, [uid](const Hero& other) { return other.uid != uid; });
  for (std::vector<int>& squad : heroes.squads)
    std::ranges::stable_partition(squad, [uid](int other) { return other != uid; });
  Hero& hero = heroes.owned.back();
  hero.id = Kind(call, id).Index;
  heroes.collection.insert(id);
  return hero;
}

// The request names the level to reach, not the number of steps. A level that is already reached
// costs nothing, and the answer then reports the level as it stands.
void RaiseMedalLevel(Call& call, const RequestReinforceHeroT& request, ResponseReinforceHeroT& answer) {
  Hero& hero = Owned(call, request.HeroUID);
  Require(request.Paytype == MatterType::Medal, PacketResult::InvalidMatterType);
  if (request.Level > hero.medalLevel) {
    const auto price = HeroGrowth::MedalPrice(call.medalTable, hero.medalLevel, request.Level);
    Require(price.has_value(), PacketResult::WrongEnchantLevel);
    Pay(call, MatterType::Medal, *price);
    // Must come before the new level is stored, as it counts the difference: going from 3 to 5
    // counts 2.
    CountDeed(call, AchieveAction::HeroUpgrade, request.Level - hero.medalLevel);
    hero.medalLevel = request.Level;
  }
  answer.HeroUID = hero.uid;
  answer.EnchantType = MatterType::Medal;
  answer.EnchantLevel = hero.medalLevel;
  answer.RemainMedal = Balance(call, MatterType::Medal).ToString();
}

void RefundMedals(Call& call, const RequestRecoverHeroT& request, ResponseRecoverHeroT& answer) {
  Hero& hero = Owned(call, request.HeroPK);
  Require(hero.medalLevel > 0, PacketResult::AlreadyRecovered);
  answer.HeroPK = hero.uid;
  answer.RemainJewel = Pay(call, MatterType::Jewel, HeroGrowth::kRefundJewels).ToInt();
  // Not through Gain, which would count them as medals earned.
  call.account.wallet.medals += HeroGrowth::MedalRefund(call.medalTable, hero.medalLevel);
  answer.RemainMedal = call.account.wallet.medals.ToString();
  // Cleared last, because the refund is worked out from the level.
  hero.medalLevel = 0;
}

void Sell(Call& call, const RequestSellHeroT& request, ResponseSellHeroT& answer) {
  // A copy, since Dismiss erases the element while its uid and id are still needed for the answer
  // and the price.
  const Hero hero = Owned(call, request.HeroPK);
  Require(hero.medalLevel <= HeroGrowth::kMostMedalLevelsOfASale, PacketResult::RecoverFirst);
  for (const std::vector<int>& squad : call.account.heroes.squads) {
    // Only a squad that consists of this hero alone blocks the sale; a larger one simply loses a
    // member.
    Require(squad != std::vector{hero.uid}, PacketResult::NotAllowEmptySquad);
  }
  Dismiss(call.account, hero.uid);
  answer.HeroPK = hero.uid;
  answer.RemainCourage = Gain(call, MatterType::Courage, HeroGrowth::SaleCoins(Kind(call, hero.id))).ToInt64();
}

void Evolve(Call& call, const RequestTransHeroT& request, ResponseTransHeroT& answer) {
  // Keeps the table's record and no reference to the hero, whose place in the list changes when
  // materials are dismissed. The record goes on describing the form before evolution.
  const DBHero& kind = Kind(call, Owned(call, request.HeroUID).id);
  Require(HeroGrowth::CanEvolve(kind), PacketResult::AlreadyMaxTrans);
  // A ticket payment replaces both the materials and the jewels.
  if (request.UseTransTicket) {
    Pay(call, MatterType::HeroTransTicket, HeroGrowth::EvolveTickets(kind));
  } else {
    UseMaterials(call, kind, request.HeroUID, request.MatHeroUID);
    Pay(call, MatterType::Jewel, HeroGrowth::EvolveJewels(kind));
  }
  answer.HeroUID = request.HeroUID;
  answer.HeroID = ChangeForm(call, request.HeroUID, kind.Evovle_Index).id;
  CountDeed(call, AchieveAction::TransHero);
  answer.RemainJewel = Balance(call, MatterType::Jewel).ToInt();
  answer.RemainTransTicket = static_cast<int16_t>(call.account.wallet.evolveTickets.ToInt());
}

void Transcend(Call& call, const RequestTransHeroGrade7T& request, ResponseTransHeroGrade7T& answer) {
  // A copy, because UseMaterials and ChangeForm both disturb the list.
  const Hero before = Owned(call, request.HeroUID);
  const DBHero& kind = Kind(call, before.id);
  const bool again = HeroGrowth::HasTranscended(kind);
  // The client must state correctly whether this is a first transcendence or a repeated one, since
  // the two lead to different forms.
  Require(kind.IsTrans && request.Refresh == again, PacketResult::InvalidTransGrade);
  Require(before.percent < Constant::HeroTransMaxValue, PacketResult::AlreadyMaxTrans);
  Require(IsInDeck(call.account.heroes, before.uid), PacketResult::InvalidHeroUID);
  if (request.Ticket) {
    Pay(call, MatterType::HeroTransTicket2, Constant::HeroTransTicketNeedCount);
  } else {
    UseMaterials(call, kind, before.uid, request.MatHeroUID);
    Pay(call, MatterType::Jewel, HeroGrowth::TranscendJewels(kind));
    answer.MatHeroUID = request.MatHeroUID;
  }

  // The first time, the hero takes on the next form. A repeat keeps its kind and only rolls the
  // percentage again, but still moves the hero to the end of the lists.
  Hero& hero = ChangeForm(call, before.uid, again ? kind.Index : kind.Evovle_Index);
  // The upper bound is exclusive, hence the + 1 that keeps the maximum within reach. The new value
  // replaces the old one even when it is lower.
  hero.percent = call.random.Next(kLeastTransValue, Constant::HeroTransMaxValue + 1);
  answer.Refresh = again;
  answer.HeroUID = hero.uid;
  answer.HeroID = hero.id;
  answer.Percent = static_cast<int16_t>(hero.percent);
  answer.RemainJewel = Balance(call, MatterType::Jewel).ToInt();
  answer.RemainTransTicket2 = static_cast<int16_t>(call.account.wallet.transcendTickets.ToInt());
}

}  // namespace

void AddHeroGrowth(Routes& routes) {
  routes.On(RaiseMedalLevel);
  routes.On(RefundMedals);
  routes.On(Sell);
  routes.On(Evolve);
  routes.On(Transcend);
}

}  // namespace server
