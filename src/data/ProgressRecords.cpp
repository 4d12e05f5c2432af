/*
 * Binds the columns of the job, achievement and attendance tables to the fields of their records.
 * Each reader first builds the converters for cells that hold words, then chains one Field call
 * per column and ends with Read, whose result it returns. Columns are given by position from 0, so
 * a column inserted into a table shifts every field after it.
 */
#include "data/ProgressRecords.h"

#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

bool ReadQuest(TableLoader& loader) {
  // Gold goes through BigDecimal into big integers because it outgrows the built-in types, while
  // the jewel price and the seconds are plain ints.
  return Table<DBQuest>(loader, "Quest.csv")
      .Field(0, &DBQuest::Index, Int)
      .Field(1, &DBQuest::Name, String)
      .Field(2, &DBQuest::GetGold, BigDecimal)
      .Field(3, &DBQuest::AddGold, BigDecimal)
      .Field(4, &DBQuest::OpenGold, BigDecimal)
      .Field(5, &DBQuest::UpgradeGold, BigDecimal)
      .Field(6, &DBQuest::AutoGold, BigDecimal)
      .Field(7, &DBQuest::AutoCash, Int)
      .Field(8, &DBQuest::Time, Int)
      .Field(9, &DBQuest::Icon, String)
      .Read();
}

bool ReadQuestSubInfo(TableLoader& loader) {
  return Table<DBQuestSubInfo>(loader, "QuestInfoText.csv", TableLoader::Unescaped)
      .Field(0, &DBQuestSubInfo::Index, Int)
      .Field(1, &DBQuestSubInfo::Name, String)
      .Read();
}

bool ReadAchieve(TableLoader& loader) {
  // The names stand in the order of AchieveType, which counts from 0 without gaps. A new member
  // needs its name at the same position.
  const auto counter = Names<AchieveType>(
      {"RevivalStageLV", "RevivalCount", "ItemCount", "MedalChange", "HeroCount", "TransHero", "Achieve_End"});
  // Columns 1, 5, 7 and 9 are not bound to a field. The function given to Read yields a key only
  // for an Index above 100: 101 is the first to get one, and 100 gets none.
  return Table<DBAchieve>(loader, "Achievement.csv", TableLoader::Unescaped)
      .Field(0, &DBAchieve::Index, Int)
      .Field(2, &DBAchieve::AchieveName, String)
      .Field(3, &DBAchieve::AchieveInfo, String)
      .Field(4, &DBAchieve::AchieveEnum, Member(counter))
      .Field(6, &DBAchieve::AchieveCondition, BigSuffixed)
      .Field(8, &DBAchieve::DefaultReward, Int)
      .Field(10, &DBAchieve::IconName, String)
      .Read([](const DBAchieve& row) { return row.Index > 100 ? std::optional(row.Index) : std::nullopt; });
}

bool ReadDailyAchevement(TableLoader& loader) {
  using enum DailyAchievementType;
  // The values are powers of two, so words are paired with members explicitly instead of by
  // position. The table's word may differ from the member: "EnterDungeon" stands for Dungeon.
  // FreeBoxOpen, GoldDungeon and DailyAllClear have no word here.
  const auto action = Words<DailyAchievementType>({{"StageClear", StageClear},
                                                   {"HeroUpgrade", HeroUpgrade},
                                                   {"BoxOpen", BoxOpen},
                                                   {"EnterDungeon", Dungeon},
                                                   {"HeroBuy", HeroBuy},
                                                   {"Revival", Revival},
                                                   {"Pvp", Pvp},
                                                   {"MedalGet", MedalGet},
                                                   {"ItemGet", ItemGet}});
  return Table<DBDailyAchevement>(loader, "DailyAchevement.csv")
      .Field(0, &DBDailyAchevement::Index, Int)
      .Field(1, &DBDailyAchevement::Type, OrComplain(action, "Error ReadAchievement"))
      .Field(2, &DBDailyAchevement::Count, Int64)
      .Field(3, &DBDailyAchevement::SpriteName, String)
      .Field(4, &DBDailyAchevement::Name, String)
      .Field(5, &DBDailyAchevement::Info, String)
      .Field(6, &DBDailyAchevement::Reward, Int)
      .Read();
}

bool ReadAttend(TableLoader& loader) {
  using enum AttendType;
  // The words mean consecutive days repeated, consecutive days once, and accumulated days. They
  // must match the table's text exactly, underscore included.
  const auto board =
      Words<AttendType>({{"연속_반복", Attend_DayRepeat}, {"연속_1회", Attend_DayOnce}, {"누적", Attend_DayAccum}});
  return Table<DBAttend>(loader, "Attend.csv")
      .Field(0, &DBAttend::Index, UnlessEmpty(Int))
      .Field(1, &DBAttend::Type, board)
      .Field(2, &DBAttend::Day, UnlessEmpty(Int))
      .Field(3, &DBAttend::Reward, Int)
      .Read();
}

bool ReadAttendEx(TableLoader& loader) {
  // Uses the constants of Matter because the enumeration itself is only declared here, without its
  // members. Only these four kinds of reward are recognised in this table.
  const auto reward = Words<NetCommon::MatterType>({{"Jewel", Matter::Jewel},
                                                    {"Courage", Matter::Courage},
                                                    {"Hero_5GRandom", Matter::Hero_5GRandom},
                                                    {"Hero_4GRandom", Matter::Hero_4GRandom}});
  // Column 1 is not bound to a field.
  return Table<DBAttendEx>(loader, "AttendEx.csv")
      .Field(0, &DBAttendEx::Index, UnlessEmpty(Int))
      .Field(2, &DBAttendEx::Type, reward)
      .Field(3, &DBAttendEx::Reward, Int)
      .Read();
}
