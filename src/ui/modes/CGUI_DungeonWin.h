#pragma once

#include "app/INGUIWin.h"

class GUITestScrollView;
struct DBDungeon;

enum class DungeonScrollType { None, List, Enter };

// The weekday dungeons: the list of their groups, one group's dungeons by difficulty, and the run itself, during which
// the window stays open below the field.
class CGUI_DungeonWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Dungeon_Win";

  // The frame and its pages (CGUI_DungeonWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  // `index` is the group and `page` the difficulty; only the Enter page has them.
  void ScrollSetting(DungeonScrollType type, int index, int page);
  // The last page of that group with an open dungeon, which also becomes the current page.
  static int GetOpenDungeonPage(int index);

  // Keys and events (DungeonKeys.cpp)

  void setDungeonKeyLabel();
  void SlotPopupClose();

  // A run, from the enter popup to the result (DungeonRun.cpp)

  void OpenEnterPopup(int index);
  void CloseEnterPopup();
  void OpenBattleUI();
  void SetDatDungeonTimeLabel(const std::string& text);
  void SetDungeonNameActive(bool active, const std::string& dungeonname);
  void QuitBattle();
  void OpenReword(bool iswin);

 private:
  void SetLocalizing() override;
  // Binds a button whose tap also replays the current tab's animation.
  void OnTap(std::string_view path, void (CGUI_DungeonWin::*handler)());
  void RedrawPage();
  void SetPageBtns();
  void OnclickArrowBack();
  void OnclickArrowNext();
  void BackEvent();

  void BindKeys();
  void RefillKey();
  void FollowRewardEvent();
  void FollowAllOpenEvent();
  void CheckDungeonEvent();
  void SettingEventObjActive(bool active);
  void SlotPopupOpen();
  void BuySlot();
  void SlotClose();

  void BindRun();
  void ShowBoss(const std::string& prefix, const DBDungeon& dungeon);
  void ShowBan(const DBDungeon& dungeon);
  void ShowSoldiers(const DBDungeon& dungeon);
  void ShowStonesWon(const DBDungeon& dungeon);
  void EnterDungeon();
  void PopupOk();
  void CloseReword();
  void EndRun();

  DungeonScrollType Dungeon_Now_Scroll = DungeonScrollType::None;
  Ref<GUITestScrollView> m_List;
  Ref<engine::Object> m_TopGroup;
  Ref<engine::Object> m_BattleGroup;
  Ref<engine::Object> m_ResultPopup;
};
