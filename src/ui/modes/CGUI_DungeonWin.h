#pragma once

#include "app/INGUIWin.h"

enum class DungeonScrollType { None, List, Enter };

// The weekday dungeons.
class CGUI_DungeonWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Dungeon_Win";

  void Init() override;
  void SetDatDungeonTimeLabel(const std::string& text);
  void SetDungeonNameActive(bool active, const std::string& dungeonname);
  void OpenReword(bool iswin);
  void QuitBattle();
  void ScrollSetting(DungeonScrollType type, int index, int page);
};
