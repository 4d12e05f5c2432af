#include "stage/FieldBox.h"

#include "base/NotBuilt.h"

void FieldBox::ResponsePacket(GoodsType) {
  NotBuilt();
}
