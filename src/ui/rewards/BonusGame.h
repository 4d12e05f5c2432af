#pragma once

#include <string>
#include <string_view>

#include "app/Binding.h"
#include "base/DateTime.h"

class CGUI_BonusGameWin;

// What the games of the minigame window have in common. Each reaches the whole of the window's layout.
class BonusGame : public Tracked, public LayoutBinding {
 protected:
  explicit BonusGame(CGUI_BonusGameWin& window) : m_Window(window) {}
  ~BonusGame() = default;

  // Puts the text of that key on the ticker.
  static void Announce(std::string_view key);
  // Writes the time left into the label, if its seconds differ from those `shown`.
  void ShowTimeLeft(std::string_view label, TimeSpan left, int& shown) const;

  CGUI_BonusGameWin& m_Window;

 private:
  engine::Object& LayoutRoot() const final;
};
