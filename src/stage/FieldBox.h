#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

// The reward box that turns up on the field.
class FieldBox : public engine::Component {
 public:
  void ResponsePacket(GoodsType type);
};
