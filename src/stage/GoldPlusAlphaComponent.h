// The "+ amount" label that rises from the HUD's gold or jewel counter.
#pragma once

#include <string>

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

class GoldPlusAlphaComponent : public engine::Component {
 public:
  void Go(GoodsType type);

  Ref<engine::Object> CreatePos;
  std::string GoldValue;
};
