#pragma once

#include "app/INGUIWin.h"

// A window that announces something over the field: it plays one animation and one sound, and closes by itself.
class StageOverlay : public INGUIWin {
 public:
  void Open() override;

 protected:
  explicit StageOverlay(SoundType sound) : m_Sound(sound) {}

 private:
  SoundType m_Sound;
};
