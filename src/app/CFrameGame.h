#pragma once

#include "app/CFrameBase.h"

// The frame of the game scene: builds the whole game once, then steps its managers.
class CFrameGame : public CFrameBase {
 public:
  static constexpr const char* kScene = "Frame_Game";

  CFrameGame() : CFrameBase(kScene) {}

  void Initialize() override;
  void Update() override;

 private:
  static void DestroyIntroFade();
  void WarnOfFailedSaving();

  bool m_WarnedOfSaving = false;
};
