// The rules of the dungeons, of jobs and rewards, and of the spoken lines.
#include <algorithm>
#include <set>

#include "base/Numbers.h"
#include "data/HeroRecords.h"
#include "data/ProgressRecords.h"
#include "data/StageRecords.h"
#include "data/TextRecords.h"
#include "pack/tables/Rules.h"

namespace pack {
namespace {

// Keys are built as set * 100 + area, so above 100 two sets would share keys: area 101 of set 1
// and area 1 of set 2 are both 201. The rule text in CheckChallenge spells out 20 and must change
// along with this number.
constexpr int kAreasPerSet = 20;

void CheckDungeonGroup(const DBDungeonList& group, const Row& row) {
  row.Texts(group.DungeonName);
  // The word is tested as it stands in the file, because the record holds only what the reader
  // made of it. Columns count from 0, so moving a column means changing this number; a missing
  // cell reads as empty and passes.
  row.Check(row.Cell(6) != "Nature", "Nature cannot be banned");
  row.Check(!group.PossibleDay.empty() && std::ranges::count(group.PossibleDay, DayType::None) == 0,
            "weekdays are Mon, Tue, Wed, Thur, Fri, Sat and Sun");
  row.Uses("picture", group.DungeonIcon);
  for (const int index : group.DungeonListIndex) {
    // Refers reports a missing dungeon itself and returns null, so the two checks below let null
    // pass instead of blaming the row again.
    const DBDungeon* dungeon = row.Refers<DBDungeon>(index, "dungeon");
    row.Check(!dungeon || dungeon->BanElemental == group.BanElemental,
              fmt::format("dungeon {} has another ban", index));
    // Pages count from 1: with a TotalPage of 3, pages 0 and 4 both fail.
    row.Check(!dungeon || (dungeon->Page >= 1 && dungeon->Page <= group.TotalPage),
              fmt::format("dungeon {} is on none of its pages", index));
  }
}

void CheckDungeon(const DBDungeon& dungeon, const Row& row) {
  row.Texts(dungeon.DungeonName, dungeon.BossInfo);
  row.Check(row.Cell(16) != "Nature", "Nature cannot be banned");
  row.Check(dungeon.Mapindex >= 1 && dungeon.Mapindex <= 5, "maps run from 1 to 5");
  // Enemies and counts are parallel lists, matched by position.
  row.Check(dungeon.EnemyIndex.size() == dungeon.EnemyCount.size(), "each enemy needs a count");
  const DBHero* boss = row.Refers<DBHero>(dungeon.Boss, "hero");
  for (const int index : dungeon.EnemyIndex) {
    // The squad walks at the first unit whose name begins with the boss's model.
    const DBHero* soldier = row.Refers<DBHero>(index, "hero");
    // The test goes one way only: boss model "Orc" rules out soldiers "Orc" and "Orc2", while boss
    // "Orc2" allows soldier "Orc". An empty boss model is a prefix of every name, so it fails each
    // soldier found.
    row.Check(!boss || !soldier || !soldier->ModelName.starts_with(boss->ModelName), "a soldier has the boss's model");
  }
}

// Map keys are distinct and sorted, so without negative keys the highest equals the count less one
// only when there is no gap. Keys 0, 1, 2 pass since 2 == 3 - 1; keys 0, 2 fail since 2 != 2 - 1.
// An empty map fails too.
bool FilledFromTheFirst(const std::map<int, std::vector<int>>& slots) {
  return !slots.empty() && slots.rbegin()->first == Count(slots) - 1;
}

// The first pass checks each area and collects the sets in use, and the second looks up all the
// areas of those sets. Gaps can't be left to ForEachNumbered, since Index holds the set here and
// repeats from area to area.
void CheckChallenge(const Rules& rules) {
  const Row file = rules.File("ChallengeDungeon.csv");
  // Set 1 is there from the start, so its areas are demanded even when the table names no set.
  std::set<int> sets = {1};
  rules.ForEach<DBChallengeDungeon>("ChallengeDungeon.csv", [&](const DBChallengeDungeon& area, const Row& row) {
    sets.insert(area.Index);
    row.Check(area.StageID >= 1 && area.StageID <= kAreasPerSet, "areas run from 1 to 20");
    row.Refers<DBChallengeDungeonEnemyGroup>(area.EnemyGroupId, "enemy group");
    row.Check(FilledFromTheFirst(area.ExceptHeroList), "slots must be filled from the first");
    for (const auto& [slot, limits] : area.ExceptHeroList) {
      // Limits come in threes, so 6 numbers make two limits, and an empty slot passes because 0 %
      // 3 is 0.
      row.Check(limits.size() % 3 == 0, "a slot reads grade;attack type;element");
    }
  });
  for (const int set : sets) {
    // For set 2 this asks for keys 201 to 220. A missing area has no row to blame, so the error
    // goes to the file as a whole.
    for (int area = 1; area <= kAreasPerSet; ++area) file.Refers<DBChallengeDungeon>(set * 100 + area, "area");
  }

  rules.ForEach<DBChallengeDungeonEnemyGroup>("ChallengeDungeonEnemyGroup.csv", [](const auto& group, const Row& row) {
    row.Check(FilledFromTheFirst(group.EnemyList), "slots must be filled from the first");
    for (const auto& [slot, enemy] : group.EnemyList) {
      // The size must be checked first, because enemy[0] doesn't exist in an empty slot.
      if (row.Check(enemy.size() == 2, "a slot reads hero;count")) row.Refers<DBHero>(enemy[0], "hero");
    }
  });
}

void CheckJobs(const Rules& rules) {
  rules.ForEachNumbered<DBQuest>("Quest.csv", 25, [](const DBQuest& job, const Row& row) {
    row.Texts(job.Name);
    row.Uses("picture", job.Icon);
    row.Check(job.Time >= 1 && job.OpenGold > 0 && job.UpgradeGold > 0, "time and prices must be 1 or more");
    row.Check(job.Index != 1 || job.OpenGold <= 10, "a run starts with 10 gold, which must open the first job");
    // Each job needs a description under its own key; extra descriptions go unreported.
    row.Refers<DBQuestSubInfo>(job.Index, "description of job");
  });
  rules.ForEachNumbered<DBQuestSubInfo>("QuestInfoText.csv", 25,
                                        [](auto& info, const Row& row) { row.Texts(info.Name); });
}

void CheckAchievements(const Rules& rules) {
  // The last target seen in each chain. Chains may be interleaved in the file, since a step is
  // compared only with its own chain: targets 10, 20, 20 fail at the third.
  std::map<AchieveType, BigInteger> targets;
  const auto checkStep = [&](const DBAchieve& step, const Row& row) {
    row.Texts(step.AchieveName, step.AchieveInfo);
    row.Uses("picture", step.IconName);
    row.Check(step.AchieveEnum >= AchieveType{} && step.AchieveEnum < AchieveType::Achieve_End, "no such chain");
    row.Check(step.AchieveCondition > targets[step.AchieveEnum], "the targets of a chain must rise");
    targets[step.AchieveEnum] = step.AchieveCondition;
  };
  // The callable is passed by value, but it captures targets by reference, so the count below sees
  // what the steps filled in.
  rules.ForEachNumbered<DBAchieve>("Achievement.csv", 6, checkStep, 101);
  rules.File("Achievement.csv").Check(targets.size() == 6, "all six chains need a step");

  // Keys may have gaps here, as key 7 is forbidden, so the numbered variant would reject any table
  // that goes past 6.
  rules.ForEach<DBDailyAchevement>("DailyAchevement.csv", [](const DBDailyAchevement& quest, const Row& row) {
    row.Texts(quest.Name, quest.Info);
    row.Uses("picture", quest.SpriteName);
    row.Check(quest.Index >= 1 && quest.Index <= 100 && quest.Index != 7, "keys run to 100, and the game ignores 7");
  });
}

void CheckCards(const Rules& rules) {
  int stage = 0;
  rules.ForEachNumbered<DBCardGet>("CardGet.csv", 1, [&](const DBCardGet& card, const Row& row) {
    row.Texts(card.Title, card.Info);
    row.Uses("picture", "CardGet/" + card.Icon_Name);
    // exchange returns the previous card's stage and stores this one in a single step. The first
    // card is compared with 0, so its stage must be 1 or more.
    row.Check(card.Stage > std::exchange(stage, card.Stage), "stages must rise");
    // Type decides what the card needs: 0 means a further text, and any other type makes Value the
    // key of a job.
    if (card.Type == 0) {
      row.Texts(card.SubInfo);
    } else {
      row.Refers<DBQuest>(card.Value, "job");
    }
  });
}

void CheckBubbles(const Rules& rules) {
  // The flag is set only for Boss lines spoken by the boss. The Boss event can thus give two
  // groups and any other event just one, whoever speaks, so six groups mean five events with both
  // sides of Boss.
  std::set<std::pair<BubbleEventType, bool>> groups;
  rules.ForEachNumbered<DBBubbleText>("BubbleText.csv", 6, [&](const DBBubbleText& line, const Row& row) {
    row.Texts(line.Text);
    groups.emplace(line.EventType, line.EventType == BubbleEventType::Boss && line.Target == BubbleEventTarget::Boss);
  });
  rules.File("BubbleText.csv").Check(groups.size() == 6, "every event needs a line, and Boss one for each side");
}

void CheckLessons(const Rules& rules) {
  std::map<TutorialPhase, int> lines;
  rules.ForEachNumbered<DBTutorial>("Tutorial.csv", 1, [&](const DBTutorial& line, const Row& row) {
    row.Texts(line.Text);
    ++lines[line.TutorialPhase];
  });
  // Indexing a phase that has no lines creates a count of 0, which fails the rule.
  rules.File("Tutorial.csv")
      .Check(lines[TutorialPhase::Tutorial_Rebirth] >= 6 && lines[TutorialPhase::Tutorial_Medal] >= 6,
             "the rebirth and medal lessons need six lines each");
}

}  // namespace

void CheckDungeons(const Rules& rules) {
  rules.ForEachNumbered<DBDungeonList>("DungeonList.csv", 1, CheckDungeonGroup);
  // Unlike the list of groups, this table may have gaps in its keys.
  rules.ForEach<DBDungeon>("Dungeon.csv", CheckDungeon);
  CheckChallenge(rules);
}

void CheckProgress(const Rules& rules) {
  CheckJobs(rules);
  CheckAchievements(rules);
  CheckCards(rules);
  rules.ForEachNumbered<DBAttend>("Attend.csv", 1, [](const DBAttend& day, const Row& row) {
    row.Check(day.Type != AttendType::Attend_None, "an unknown board");
  });
  rules.ForEachNumbered<DBAttendEx>("AttendEx.csv", 1, [](const DBAttendEx& day, const Row& row) {
    // The zero value of the type counts as no reward.
    row.Check(day.Type != NetCommon::MatterType{} && day.Reward > 0, "a day needs a reward");
  });
}

void CheckLines(const Rules& rules) {
  const auto hasText = [](const auto& line, const Row& row) { row.Texts(line.Text); };
  rules.ForEachNumbered<DBLobbyTalk>("LobbyTalk.csv", 1, hasText);
  rules.ForEachNumbered<DBRSPText>("RSPText.csv", 1, hasText);
  rules.ForEach<DBMsgTitle>("MsgTitle.csv", [](auto& title, const Row& row) { row.Texts(title.MsgTitleString); });
  CheckBubbles(rules);
  CheckLessons(rules);

  // The ticker draws until it has five different tips.
  std::set<std::string> tips;
  // Five rows are enough for the ticker only because none repeats. insert reports false for a text
  // already in the set, so the later copy gets the blame.
  rules.ForEachNumbered<DBMessage>("LineMessage.csv", 5, [&](const DBMessage& tip, const Row& row) {
    row.Texts(tip.Message);
    row.Check(tips.insert(tip.Message).second, "the tip is repeated");
  });
}

}  // namespace pack
