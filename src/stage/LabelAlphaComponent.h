// The mark that rises from a row whose job or hero has gained a level.
#pragma once

#include "stage/FloatingLabel.h"

class LabelAlphaComponent : public FloatingLabel {
 public:
  void Go();
};
