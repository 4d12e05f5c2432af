/*
 * Follows game tables from raw text or bytes to records: splitting CSV, loading steps of DBMgr,
 * reading the binary asset of FDBMgr, and comparing packaged files with their digests. Most tests
 * pass in a TableSource, either a map in memory or a temporary folder, so they can remove or
 * damage an asset at will. The last two use default-constructed managers and therefore need the
 * real packaged tables. A load result and the Errors() list are checked separately because a step
 * can succeed and still have skipped lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "core/Cryptography.h"
#include "data/Csv.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "data/HeroRecords.h"
#include "data/ProgressRecords.h"
#include "data/StageRecords.h"
#include "data/TextRecords.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

TableSource Assets(std::map<std::string, std::string> assets) {
  // The lambda keeps its own copy of the map, so the source stays usable after the argument is
  // gone. A name that is not in the map gives nullopt, which the managers take as a missing asset.
  return [assets](const std::string& name) {
    return assets.contains(name) ? std::optional(assets.at(name)) : std::nullopt;
  };
}

std::string Encrypted(std::string_view text) {
  return *Cryptography::EncryptAES256(text);
}

TEST(CsvTest, SplitsCells) {
  const std::string longCell(2000, 'x');
  // Quotes only switch the meaning of commas: a doubled quote closes and reopens, leaving no quote
  // in the cell, and an unclosed one runs to the end of the line. A trailing comma adds no cell,
  // while an empty cell in the middle or a quoted empty one at the end is kept.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {R"(1,"a,b",2)", {"1", "a,b", "2"}},
      {R"("a""b")", {"ab"}},
      {"1,2,", {"1", "2"}},
      {"1,,2", {"1", "", "2"}},
      {R"(1,"")", {"1", ""}},
      {R"(1,"open,)", {"1", "open,"}},
      {longCell, {longCell}},
  };
  for (const auto& [line, cells] : cases) EXPECT_EQ(CsvParser::ParseCSV(line), cells) << line;
}

TEST(CsvTest, SplitsLinesAndHeaders) {
  // Either pairing of carriage return and line feed is one break, as is each of them alone. Two
  // line feeds leave an empty line between them, and a final break leaves an empty last line.
  EXPECT_THAT(CsvParser::SplitLines("a\r\nb\n\rc\nd\re\n\nf\n"), ElementsAre("a", "b", "c", "d", "e", "", "f", ""));
  // Unlike ParseCSV, the column count includes the empty column after a trailing comma.
  EXPECT_EQ(CsvParser::CountColumns(R"(a,"b,c",d,)"), 4);
}

TEST(DBMgrTest, AStepFailsForAnUnreadableTableAndStillReadsTheOthers) {
  DBMgr tables(Assets({{"DataBase/QuestInfoText", "not encrypted"}, {"DataBase/Quest", Encrypted("Index\n7")}}));
  EXPECT_FALSE(tables.LoadDataBaseStep(0));
  EXPECT_TRUE(tables.Get<DBQuest>(7));
  EXPECT_FALSE(tables.Get<DBQuest>(8));
  EXPECT_THAT(tables.Errors(), ElementsAre(FieldsAre("LobbyTalk.csv", 0, HasSubstr("missing")),
                                           FieldsAre("QuestInfoText.csv", 0, HasSubstr("decrypt"))));
}

TEST(DBMgrTest, AHeaderAloneIsNoFailure) {
  DBMgr tables(Assets({{"DataBase/MsgTitle", Encrypted("TitleCode,Title")}}));
  EXPECT_TRUE(tables.LoadDataBaseStep(5));
  EXPECT_EQ(tables.GetAll<DBMsgTitle>().Count(), 0);
}

TEST(DBMgrTest, SkipsFaultyLinesAndCarriesValuesOverShortOnes) {
  DBMgr tables(Assets({{"DataBase/MsgTitle", Encrypted("TitleCode,Title\n"
                                                       "9,fi\\rst#,ignored\n"
                                                       "x,malformed\n"
                                                       "9,repeated\n"
                                                       ",no key\n"
                                                       "\n"
                                                       "2")}}));
  EXPECT_TRUE(tables.LoadDataBaseStep(5));
  EXPECT_TRUE(tables.LoadDataBaseStep(5)) << "a step that has run reads nothing again";

  const auto& titles = tables.GetAll<DBMsgTitle>();
  EXPECT_THAT(std::vector(titles.begin(), titles.end()), ElementsAre(FieldsAre(9, "first#"), FieldsAre(2, "first#")));
  EXPECT_THAT(tables.Errors(), ElementsAre(FieldsAre("MsgTitle.csv", 3, "column 0: \"x\" is not a whole number"),
                                           FieldsAre("MsgTitle.csv", 4, HasSubstr("9 is repeated"))));
}

TEST(DBMgrTest, StageRecordsStayWhereTheyAreAsMoreAreAdded) {
  DBMgr tables(Assets({}));
  tables.AddStageDBData(1, DBStage());
  const DBStage* first = tables.Get<DBStage>(1);
  // Callers hold plain pointers to records, so storage that moved its elements while growing would
  // leave them dangling.
  for (int stage = 2; stage < 1000; ++stage) tables.AddStageDBData(stage, DBStage());
  EXPECT_EQ(tables.Get<DBStage>(1), first);
}

TEST(FDBMgrTest, KeepsTheFirstRowOfALevel) {
  // The second row repeats level 1 and is dropped without failing the load. Five billion does not
  // fit 32 bits, so it also shows that the wide field survives the round trip.
  FDBMgr levels(Assets({{FDBMgr::AssetName, FDBMgr::Serialize({{1, 5'000'000'000, "1.5", 7}, {1, 2, "2", 2}})}}));
  ASSERT_TRUE(levels.Initialize());
  EXPECT_THAT(*levels.GetMedalLevel(1), FieldsAre(1, 5'000'000'000, "1.5", 7));
  EXPECT_FALSE(levels.GetMedalLevel(2));
}

TEST(FDBMgrTest, FailsForAMissingOrDamagedAsset) {
  const std::string good = FDBMgr::Serialize({{1, 1, "1", 1}});
  for (const TableSource& source : {Assets({}), Assets({{FDBMgr::AssetName, ""}}),
                                    Assets({{FDBMgr::AssetName, good.substr(0, good.size() / 2)}})}) {
    FDBMgr levels(source);
    EXPECT_FALSE(levels.Initialize());
    // The halved asset may hold readable data before the cut, so a failed load must leave no
    // partial rows behind.
    EXPECT_EQ(levels.MedalLevelDic.Count(), 0);
  }
}

TEST(PackagedTablesTest, ATableThatIsNotAsPackedIsRefusedByName) {
  const std::map<std::string, std::string> packed = {
      {"DataBase/MsgTitle", Encrypted("TitleCode,Title\n9," + std::string(64, 'x') + "\n10,second")},
      {FDBMgr::AssetName, FDBMgr::Serialize({{1, 1, "1", 1}})}};
  const auto load = [&](const std::function<void(const std::filesystem::path&)>& damage) {
    const Files::TemporaryFolder package;
    for (const auto& [asset, bytes] : packed) Files::Write(package.Path() / asset, bytes);
    // The manifest is made from the intact bytes and written before the damage, so it still
    // describes the package as packed.
    Files::Write(package.Path() / TableDigests::Asset, TableDigests::Manifest(packed));
    damage(package.Path());
    DBMgr tables(FolderTableSource(package.Path()));
    FDBMgr levels(FolderTableSource(package.Path()));
    // The second load is not tried once the first has failed, so the damages listed below are
    // judged by the MsgTitle step alone.
    const bool loaded = tables.LoadDataBaseStep(5) && levels.Initialize();
    return std::pair(loaded, tables.Errors());
  };

  // The untouched package must load, otherwise the refusals below would prove nothing.
  EXPECT_THAT(load([](const auto&) {}), FieldsAre(true, ElementsAre()));
  // A changed byte in the middle of the cipher still decrypts, to other values.
  const auto changeAByte = [](const std::filesystem::path& package) {
    std::string bytes = *Files::Read(package / "DataBase/MsgTitle");
    // Choosing between two letters guarantees that the byte really changes, whatever it was.
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'A' ? 'B' : 'A';
    Files::Write(package / "DataBase/MsgTitle", bytes);
  };
  const std::pair<std::function<void(const std::filesystem::path&)>, const char*> damages[] = {
      {changeAByte, "DataBase/MsgTitle differs from the table that was packed"},
      {[](const auto& package) { Files::Write(package / TableDigests::Asset, ""); }, "MsgTitle has no digest"},
      {[](const auto& package) { std::filesystem::remove(package / TableDigests::Asset); }, "package has no"},
  };
  for (const auto& [damage, message] : damages) {
    const auto [loaded, errors] = load(damage);
    EXPECT_FALSE(loaded) << message;
    EXPECT_THAT(errors, ElementsAre(FieldsAre("MsgTitle.csv", 0, HasSubstr(message))));
  }
  const Files::TemporaryFolder package;
  // The original bytes are all present with one more behind them, so this fails unless the whole
  // file is compared with its digest.
  Files::Write(package.Path() / FDBMgr::AssetName, packed.at(FDBMgr::AssetName) + "x");
  Files::Write(package.Path() / TableDigests::Asset, TableDigests::Manifest(packed));
  EXPECT_FALSE(FDBMgr(FolderTableSource(package.Path())).Initialize());
}

TEST(PackagedTablesTest, LoadWithoutASkippedLine) {
  DBMgr tables;
  EXPECT_TRUE(tables.LoadDataBase());
  // A true result is not enough here, since a malformed line is skipped and recorded while its
  // step still succeeds.
  EXPECT_THAT(tables.Errors(), ElementsAre());
  EXPECT_EQ(tables.Get<DBHero>(153)->ModelName, "vedan");
  EXPECT_GT(tables.Get<DBLevel>(3000)->Price()[0], tables.Get<DBLevel>(2999)->Price()[0]);
}

TEST(PackagedTablesTest, StatFactorRisesThroughItsThreeTextForms) {
  FDBMgr levels;
  ASSERT_TRUE(levels.Initialize());
  double previous = 0;
  for (int level = 1; level <= 10'000; ++level) {
    const std::string& text = levels.GetMedalLevel(level)->Inc;
    const bool isWhole = text.find_first_not_of("0123456789") == text.npos;
    // Levels 100 to 1745 are written with digits alone, while those below and above contain some
    // other character. The checks are ASSERTs so that one bad level ends the loop instead of
    // repeating the failure thousands of times.
    ASSERT_EQ(isWhole, level >= 100 && level < 1746) << level;
    ASSERT_GT(std::stod(text), previous) << level;
    previous = std::stod(text);
  }
}

}  // namespace
