#pragma once

#include "engine/scene/Component.h"

// The application object, on the scene object "Main": drives the frames and handles pause and resume.
class Main : public engine::Component {
 public:
  void AdmobReward();
};
