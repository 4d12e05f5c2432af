#pragma once

#include "app/Binding.h"
#include "app/CFrameBase.h"

// The frame of the title scene, which adds only the back key's quit popup.
class CFrameIntro : public CFrameBase, public LayoutBinding {
 public:
  static constexpr const char* kScene = "Frame_Intro";

  CFrameIntro() : CFrameBase(kScene) {}

  void Initialize() override;
  void Update() override;

 private:
  engine::Object& LayoutRoot() const override { return *QuitPopup_Win; }
  void OpenQuitGamePopUp();
  void OnClickOkBtn();
  void OnClickCloseBtn();

  Ref<engine::Object> QuitPopup_Win;
};
