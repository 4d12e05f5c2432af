/*
 * Damages copies of the game's real tables and checks that the damage is noticed, either when the
 * tables are packed or when the game loads the package. ErrorsAfter changes one source cell and
 * returns the packer's complaints. The second test packs intact tables, alters a byte of the
 * result and loads it through DBMgr.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Text.h"
#include "data/DBMgr.h"
#include "pack/Context.h"
#include "pack/Steps.h"

namespace pack {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// One cell to overwrite and the complaint expected for it.
struct Damage {
  const char* file;
  // Counts from 1 and includes the heading, as the packer's messages do.
  int line;
  // Counts from 0, so it is the number of commas before the cell.
  int column;
  const char* cell;
  const char* error;
};

// Packs the game's own tables with one cell changed.
std::vector<std::string> ErrorsAfter(const Damage& damage) {
  const Files::TemporaryFolder folder;
  const std::filesystem::path tables = folder.Path() / "tables";
  std::filesystem::copy(VEDAN_ASSETS "/tables", tables);

  std::vector<std::string> lines = Text::Split(*Files::Read(tables / damage.file), '\n');
  // The `at` calls throw when a table has become too short for the case, which fails the test
  // instead of changing some other cell.
  std::vector<std::string> cells = Text::Split(lines.at(damage.line - 1), ',');
  cells.at(damage.column) = damage.cell;
  lines[damage.line - 1] = Text::Join(cells, ",");
  Files::Write(tables / damage.file, Text::Join(lines, "\n"));

  Context context(folder.Path(), folder.Path() / "package", folder.Path() / "cache");
  PackTables(context);
  return context.Finish();
}

TEST(PackTablesTest, ABrokenRuleNamesFileAndLine) {
  // The cases point at rows of the real tables. A row inserted or removed above one of them, or a
  // moved column, shifts its target, and the case must follow.
  const Damage cases[] = {
      {"Hero.csv", 5, 10, "strong", "is not a whole number"},
      {"Hero.csv", 5, 2, "nobody.name", "nobody.name"},
      {"Hero.csv", 5, 7, "None", "needs an element"},
      {"Hero.csv", 5, 18, "99", "attacks start and never hurt"},
      {"Hero.csv", 5, 27, "999", "there is no skill 999"},
      {"Hero.csv", 3, 33, "60", "its own kind"},
      {"Hero.csv", 61, 6, "Air", "flyers"},
      {"ActiveSkill.csv", 2, 9, "0", "Repeat"},
      {"ActiveSkill.csv", 2, 3, "0", "whole groups"},
      {"PassiveSkill.csv", 2, 1, "StageJump", "does not accept"},
      {"Item.csv", 4, 0, "300", "no gaps"},
      {"Magic.csv", 5, 5, "Attack", "does not fit"},
      {"Shop.csv", 13, 6, "IncreaseHP", "another buff"},
      {"Quest.csv", 2, 4, "11", "first job"},
      {"Dungeon.csv", 3, 16, "Nature", "cannot be banned"},
      {"ChallengeDungeon.csv", 4, 6, "None", "filled from the first"},
      {"CardGet.csv", 3, 2, "1", "stages must rise"},
      {"Curves.csv", 3, 3, "1.1", "64 bits"},
  };
  for (const Damage& damage : cases) {
    const std::string place = std::string(damage.file) + ":" + std::to_string(damage.line) + ":";
    EXPECT_THAT(ErrorsAfter(damage), Contains(AllOf(HasSubstr(place), HasSubstr(damage.error))));
  }
}

// The example that the digests are for: a cost in the shop that one changed byte would turn into another.
TEST(PackTablesTest, TheGameRefusesAPackedTableWithAChangedByte) {
  const Files::TemporaryFolder folder;
  std::filesystem::copy(VEDAN_ASSETS "/tables", folder.Path() / "tables");
  const std::filesystem::path package = folder.Path() / "package";
  Context context(folder.Path(), package, folder.Path() / "cache");
  PackTables(context);
  ASSERT_THAT(context.Errors(), testing::IsEmpty());
  // The untouched package has to load first; otherwise the refusal below would prove nothing about
  // the changed byte.
  ASSERT_TRUE(DBMgr(FolderTableSource(package)).LoadDataBase());

  const std::filesystem::path shop = package / "DataBase/Shop";
  std::string bytes = *Files::Read(shop);
  // Picks R where a Q already stands, so the byte is certain to change while the length stays the
  // same.
  bytes[bytes.size() / 3] = bytes[bytes.size() / 3] == 'Q' ? 'R' : 'Q';
  Files::Write(shop, bytes);
  // A second DBMgr starts without the tables that the first one loaded.
  DBMgr tables(FolderTableSource(package));
  EXPECT_FALSE(tables.LoadDataBase());
  EXPECT_THAT(tables.Errors(),
              testing::ElementsAre(testing::FieldsAre("Shop.csv", 0, HasSubstr("DataBase/Shop differs"))));
}

}  // namespace
}  // namespace pack
