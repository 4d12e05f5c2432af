// Answers about one hero: levels, refund, sale and rest.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Heroes_generated.h"

using namespace NetCommon;

namespace {

void OnReinforceHero(const ResponseReinforceHero&) {
  NotBuilt();
}

void OnRecoverHero(const ResponseRecoverHero&) {
  NotBuilt();
}

void OnSellHero(const ResponseSellHero&) {
  NotBuilt();
}

}  // namespace

void AddHeroAnswers(AnswerTable& table) {
  table.OnSuccess(OnReinforceHero);
  table.OnSuccess(OnRecoverHero);
  table.OnSuccess(OnSellHero);
}
