// Answers about magic and its slots.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Items_generated.h"

using namespace NetCommon;

namespace {

void OnBuyMagic(const ResponseBuyMagic&) {
  NotBuilt();
}

void OnBuyMagicSlot(const ResponseBuyMagicSlot&) {
  NotBuilt();
}

void OnEquipMagic(const ResponseEquipMagic&) {
  NotBuilt();
}

void OnUnequipMagic(const ResponseUnequipMagic&) {
  NotBuilt();
}

void OnReinforceMagic(const ResponseReinforceMagic&) {
  NotBuilt();
}

}  // namespace

void AddMagicAnswers(AnswerTable& table) {
  table.OnSuccess(OnBuyMagic);
  table.OnSuccess(OnBuyMagicSlot);
  table.OnSuccess(OnEquipMagic);
  table.OnSuccess(OnUnequipMagic);
  table.OnSuccess(OnReinforceMagic);
}
