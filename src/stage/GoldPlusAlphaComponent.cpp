/*
 * Defines GoldPlusAlphaComponent::Go, which ignores its argument and calls NotBuilt.
 */
#include "stage/GoldPlusAlphaComponent.h"

#include "base/NotBuilt.h"

void GoldPlusAlphaComponent::Go(GoodsType) {
  NotBuilt();
}
