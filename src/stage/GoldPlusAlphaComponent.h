// The "+ amount" label that rises from the HUD's gold or jewel counter.
#pragma once

#include <string>

#include "data/GameTypes.h"
#include "stage/FloatingLabel.h"

class GoldPlusAlphaComponent : public FloatingLabel {
 public:
  void Go(GoodsType type);

  std::string GoldValue;
};

// The same in plain colours, and slower.
class DamageAlpha : public FloatingLabel {
 public:
  void Go();

  std::string GoldValue;
};
