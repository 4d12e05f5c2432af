#pragma once

#include <memory>

#include "app/CFrameBase.h"
#include "core/SingleTon.h"

// Holds the current frame, and switches to the next in three steps, two frames apart.
class CFrameManager : public CBaseSingleTon<CFrameManager> {
 public:
  // Starts with the title's frame.
  void Initialize();
  void Update();
  void ChangeFrame(std::unique_ptr<CFrameBase> currentFrame_);

 private:
  bool SceneEnd();
  bool SceneChange();
  bool SceneStart();

  std::unique_ptr<CFrameBase> MemCurrentFrame;
  std::unique_ptr<CFrameBase> MemNextFrame;
  CFucActionList MemFucActionList;
};
