#pragma once

#include "app/UIReuseScrollViewCell.h"
#include "data/GameTypes.h"

struct DBDungeon;
struct DBDungeonList;

// How the element that may not enter a dungeon is shown.
struct DungeonBan {
  // Null when there is nothing to show: no ban, or the all-open event, which hides a ban but does not lift it.
  static const DungeonBan* Shown(ElementalType element);

  ElementalType Element;
  const char* Icon;
  const char* HeroesKey;
};

// Either a group of dungeons or one dungeon.
class DungeonCellData : public IReuseCellData {
 public:
  explicit DungeonCellData(const DBDungeonList& group) : Group(&group) {}
  DungeonCellData(const DBDungeon& dungeon, bool open) : Dungeon(&dungeon), isOpen(open) {}

  const DBDungeonList* Group = nullptr;
  const DBDungeon* Dungeon = nullptr;
  bool isOpen = true;
};

// A row of the dungeon window. A group leads to its dungeons, and a dungeon to the enter popup.
class DungeonCell : public ListRow<DungeonCellData> {
 public:
  void Refresh() override;

 private:
  void OnCreate() override;
  void ShowGroup(const DBDungeonList& group);
  void ShowDungeon(const DBDungeon& dungeon);
  void UpdateTime();
  void OnclickListBtn();
  void OnclickEnterBtn();
};
