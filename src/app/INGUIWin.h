#pragma once

#include <string_view>

#include "app/Binding.h"

// The base of every window: a plain object that drives one tree of the scene's user interface. A window class names
// that tree in `kName`, and is reached through app/CNGUIManager.h.
class INGUIWin : public Tracked, public LayoutBinding {
 public:
  virtual ~INGUIWin() = default;

  // Whether the window may open now.
  virtual bool BeforeLoading() { return true; }
  // Runs before the first opening. Overrides call this first, then bind their widgets.
  virtual void Init();
  virtual void Destroy();
  virtual void Open();
  virtual void Close();
  // Every frame while it is open, but only for the windows on the manager's list.
  virtual void Update() {}

  // For callers that fill a window before it is first opened.
  void InitOnce();
  bool IsShown() const { return MemWin && MemWin->ActiveInTree(); }

  bool MemInit = false;
  // Openings less closings, which can be below 0.
  int MemOpen = 0;
  Ref<engine::Object> MemWin;

 protected:
  // Runs at a change of language, once Init has. Only for texts that the code puts together: a label with a key
  // follows the language by itself.
  virtual void SetLocalizing() {}

 private:
  engine::Object& LayoutRoot() const final { return *MemWin; }
  // Every label of the window takes the font of the current language.
  void ChangeFonts();
};
