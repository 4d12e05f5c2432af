// Answers about the hero market, squads and their slots, and the collection book.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Stage_generated.h"

using namespace NetCommon;

namespace {

void OnShakeHeroMarket(const ResponseShakeHeroMarket&) {
  NotBuilt();
}

void OnBuyHero(const ResponseBuyHero&) {
  NotBuilt();
}

void OnCollection(const ResponseCollection&) {
  NotBuilt();
}

void OnBuyHeroSlot(const ResponseBuyHeroSlot&) {
  NotBuilt();
}

void OnBuyHeroWaitSlot(const ResponseBuyHeroWaitSlot&) {
  NotBuilt();
}

void OnChangeHeroSlot(const ResponseChangeHeroSlot&) {
  NotBuilt();
}

void OnChangeSquad(const ResponseChangeSquad&) {
  NotBuilt();
}

}  // namespace

void AddSquadAnswers(AnswerTable& table) {
  table.OnSuccess(OnShakeHeroMarket);
  table.OnSuccess(OnBuyHero);
  table.OnSuccess(OnCollection);
  table.OnSuccess(OnBuyHeroSlot);
  table.OnSuccess(OnBuyHeroWaitSlot);
  table.OnSuccess(OnChangeHeroSlot);
  table.OnSuccess(OnChangeSquad);
}
