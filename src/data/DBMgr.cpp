/*
 * Fills the record tables in numbered steps, each a fixed group of readers. A step hands its
 * readers a loader that fetches text through CsvReader, then logs the loader's errors and moves
 * them into m_Errors. The outcome of a finished step is kept, so asking for it again, alone or
 * through LoadDataBase, reads nothing.
 */
#include "data/DBMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "data/Csv.h"
#include "data/Readers.h"
#include "data/StageRecords.h"
#include "data/TableReader.h"

// A step outside 0 to LoadStepCount - 1 throws std::out_of_range. Step 14 has no readers and holds
// its place, so that the step after it keeps its number.
std::span<const Reader> ReadersOfStep(int step) {
  static const std::array<std::vector<Reader>, DBMgr::LoadStepCount> steps = {{
      {ReadLobbyTalk, ReadQuestSubInfo, ReadQuest},
      {ReadBubbleText, ReadPassiveSkill},
      {ReadSpecialAbility},
      {ReadHeroSubInfo, ReadActiveSkill},
      {ReadSkillEffect},
      {ReadMsgTitle},
      {ReadDungeonList, ReadDungeon},
      {ReadMessage, ReadItem, ReadItemUpgradeCost},
      {ReadSetItem, ReadMagic},
      {ReadAchieve, ReadShop},
      {ReadShopPackage, ReadMinigameReward},
      {ReadAttend, ReadAttendEx, ReadRSPText},
      {ReadCardGet, ReadDailyAchevement},
      {ReadHero},
      {},
      {ReadTutorial, ReadLevel, ReadChalangeDungeon, ReadChallengeDungeonEnemyGroup},
  }};
  return steps.at(step);
}

// Runs the same readers in the same order on the caller's own loader, past the kept step results.
void ReadEveryTable(TableLoader& loader) {
  for (int step = 0; step < DBMgr::LoadStepCount; ++step) {
    for (const Reader read : ReadersOfStep(step)) read(loader);
  }
}

DBMgr::DBMgr(TableSource source) : m_Source(std::move(source)) {}

bool DBMgr::Initialize() {
  IsInitialize = true;
  return true;
}

bool DBMgr::LoadDataBaseStep(int step) {
  std::optional<bool>& result = m_StepResults.at(step);
  // A false result is kept too: a step that missed a table is not tried again.
  if (result) return *result;

  TableLoader loader(*this, [this](std::string_view file) { return CsvReader::Read(m_Source, file); });
  for (const Reader read : ReadersOfStep(step)) read(loader);
  for (TableError& error : loader.Errors) {
    Logger::Error(fmt::format("{}:{}: {}", error.Table, error.Line, error.Message));
    m_Errors.push_back(std::move(error));
  }
  result = loader.AllTablesFound;
  return *result;
}

bool DBMgr::LoadDataBase() {
  bool loaded = Initialize();
  // The &= does not short-circuit, so the steps after a failed one still run.
  for (int step = 0; step < LoadStepCount; ++step) loaded &= LoadDataBaseStep(step);
  return loaded;
}

void DBMgr::AddStageDBData(int index, DBStage db) {
  // A taken index keeps its first record, and the caller is not told.
  Add(index, std::move(db));
}

std::string DBMgr::ConverSharp(std::string_view str_) {
  std::string text(str_);
  std::ranges::replace(text, '#', ',');
  std::ranges::replace(text, '@', '\n');
  return text;
}
