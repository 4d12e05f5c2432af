/*
 * Binds the dungeon and challenge dungeon tables to their records and turns day names into
 * DayType. The weekday tables use plain columns, while the two challenge tables share WithSlots,
 * which gathers ten neighbouring columns into a map keyed by slot. Each reader builds a Table,
 * chains its columns and ends with Read, which does the loading.
 */
#include "data/StageRecords.h"

#include "base/Numbers.h"
#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

namespace {

std::optional<std::vector<DayType>> Days(std::string_view cell) {
  std::vector<DayType> days;
  // An unknown day adds None instead of being skipped, so there is one entry per piece.
  for (const std::string& piece : Text::Split(cell, ';')) days.push_back(CovertStringDay(piece));
  return days;
}

// Ten columns, of which those that hold a ";" each fill one slot.
template <class T>
Table<T>& WithSlots(Table<T>&& table, int firstColumn, std::map<int, std::vector<int>> T::*slots) {
  // The slot number is copied into each column's handler, as the handlers run after this loop has
  // ended.
  for (int slot = 0; slot < 10; ++slot) {
    table.Column(firstColumn + slot, [=](T& record, std::string_view cell) {
      // The key is the column's offset, not a running count: if only the first and third columns
      // hold a ";", the keys are 0 and 2.
      if (Text::Contains(cell, ";")) (record.*slots)[slot] = *IntList(cell);
    });
  }
  // Cells without a ";" leave the map alone, so without this reset the slots of the line before
  // would show through.
  return table.ResetEachLine(slots);
}

}  // namespace

DayType CovertStringDay(std::string_view day) {
  // The names must stay in the order of DayType, because they are listed without their values.
  static const auto names = Names<DayType>({"None", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat", "Sun"});
  return names(day).value_or(DayType::None);
}

bool ReadDungeonList(TableLoader& loader) {
  return Table<DBDungeonList>(loader, "DungeonList.csv")
      .Field(0, &DBDungeonList::Index, Int)
      .Field(1, &DBDungeonList::DungeonName, String)
      .Field(2, &DBDungeonList::PossibleDay, Days)
      .Field(3, &DBDungeonList::DungeonListIndex, IntList)
      .Field(4, &DBDungeonList::TotalPage, Int)
      .Field(5, &DBDungeonList::DungeonIcon, String)
      .Field(6, &DBDungeonList::BanElemental, ElementButNature)
      .Read();
}

bool ReadDungeon(TableLoader& loader) {
  // Enemy indexes come from columns 5, 7 and 9, their counts from 6, 8 and 10.
  return Table<DBDungeon>(loader, "Dungeon.csv", TableLoader::Unescaped)
      .Field(0, &DBDungeon::Index, Int)
      .Field(1, &DBDungeon::DungeonName, String)
      .Field(2, &DBDungeon::Page, Int)
      .Field(3, &DBDungeon::Mapindex, Int)
      .Field(4, &DBDungeon::EnemyLevel, Int)
      .List({5, 3, 2}, &DBDungeon::EnemyIndex, UnlessEmpty(Int))
      .List({6, 3, 2}, &DBDungeon::EnemyCount, UnlessEmpty(Int))
      .Field(11, &DBDungeon::EnemySpawnTime, Float)
      .Field(12, &DBDungeon::Boss, Int)
      .Field(13, &DBDungeon::BossLevel, Int)
      .Field(14, &DBDungeon::RewordElemental, Element)
      .Field(15, &DBDungeon::RewordItems, BigSuffixed)
      .Field(16, &DBDungeon::BanElemental, ElementButNature)
      .Field(17, &DBDungeon::BossSkillType, Int)
      .Field(18, &DBDungeon::MonsterSkillType, Int)
      .Field(19, &DBDungeon::BossInfo, String)
      .Field(20, &DBDungeon::DungeonIcon, String)
      .Read();
}

bool ReadChalangeDungeon(TableLoader& loader) {
  using Area = DBChallengeDungeon;
  // A word outside this list makes the reward Matter::Jewel through the OrElse below.
  const auto reward = Words<NetCommon::MatterType>({{"Courage", Matter::Courage},
                                                    {"HeroTransTicket", Matter::HeroTransTicket},
                                                    {"Hero_Random", Matter::Hero_Random},
                                                    {"Hero_5GRandom", Matter::Hero_5GRandom},
                                                    {"Hero_6GRandom", Matter::Hero_6GRandom}});
  // Slots fill from columns 6 to 15. WithSlots returns a reference to a temporary Table, so the
  // chain must reach Read within this statement. Set 3, area 7 is filed under 307; the keys stay
  // distinct while StageID is from 0 to 99.
  return WithSlots(Table<Area>(loader, "ChallengeDungeon.csv"), 6, &Area::ExceptHeroList)
      .Field(0, &Area::Index, Int)
      .Field(1, &Area::StageID, Int)
      .Field(2, &Area::RewardType, OrElse(reward, Matter::Jewel))
      .Field(3, &Area::RewardValue, Int)
      .Field(5, &Area::EnemyGroupId, Int)
      .Read([](const Area& area) { return ToInt(area.Index * 100.0 + area.StageID); });
}

bool ReadChallengeDungeonEnemyGroup(TableLoader& loader) {
  using Group = DBChallengeDungeonEnemyGroup;
  // Slots fill from columns 1 to 10, and Index alone is the key.
  return WithSlots(Table<Group>(loader, "ChallengeDungeonEnemyGroup.csv"), 1, &Group::EnemyList)
      .Field(0, &Group::Index, Int)
      .Read();
}
