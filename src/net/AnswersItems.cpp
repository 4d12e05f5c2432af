// Answers about artifacts, their market and the loadouts.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Items_generated.h"

using namespace NetCommon;

namespace {

void OnShakeItemMarket(const ResponseShakeItemMarket&) {
  NotBuilt();
}

void OnBuyItemInMarket(const ResponseBuyItemInMarket&) {
  NotBuilt();
}

void OnReinforceItem(const ResponseReinforceItem&) {
  NotBuilt();
}

void OnBuyItemSlot(const ResponseBuyItemSlot&) {
  NotBuilt();
}

void OnBuyItemWaitSlot(const ResponseBuyItemWaitSlot&) {
  NotBuilt();
}

void OnChangeItemSlot(const ResponseChangeItemSlot&) {
  NotBuilt();
}

void OnRecoverItem(const ResponseRecoverItem&) {
  NotBuilt();
}

void OnSellItem(const ResponseSellItem&) {
  NotBuilt();
}

void OnTransItem(const ResponseTransItem&) {
  NotBuilt();
}

void OnChangeItemDeck(const ResponseChangeItemDeck&) {
  NotBuilt();
}

}  // namespace

void AddItemAnswers(AnswerTable& table) {
  table.Always(OnShakeItemMarket);
  table.OnSuccess(OnBuyItemInMarket);
  table.OnSuccess(OnReinforceItem);
  table.OnSuccess(OnBuyItemSlot);
  table.OnSuccess(OnBuyItemWaitSlot);
  table.OnSuccess(OnChangeItemSlot);
  table.OnSuccess(OnRecoverItem);
  table.OnSuccess(OnSellItem);
  table.OnSuccess(OnTransItem);
  table.OnSuccess(OnChangeItemDeck);
}
