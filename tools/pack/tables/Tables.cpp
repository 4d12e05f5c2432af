// Packs assets/tables: loads the tables as the game will, checks them, and writes them encrypted.
#include <cmath>

#include "core/Cryptography.h"
#include "data/Csv.h"
#include "data/Readers.h"
#include "data/TableReader.h"
#include "pack/Steps.h"
#include "pack/tables/Curves.h"
#include "pack/tables/Rules.h"

namespace pack {
namespace {

using TableTexts = std::map<std::string, std::string>;

Place PlaceOf(const Context& context, const std::string& file, int line) {
  return {context.Assets() / "tables" / file, line};
}

// The returned function keeps a reference, so the texts must outlive each loader that uses it. An
// unknown file gives nullopt rather than an empty text.
TableLoader::TextSource SourceOf(const TableTexts& texts) {
  return [&texts](std::string_view file) {
    const auto found = texts.find(std::string(file));
    return found == texts.end() ? std::nullopt : std::optional(found->second);
  };
}

// False when a line could not be read, after which the rules would only report its echoes.
bool Load(Context& context, const TableTexts& texts, DBMgr& tables, const std::function<void(TableLoader&)>& read) {
  TableLoader loader(tables, SourceOf(texts));
  read(loader);
  for (const TableError& error : loader.Errors) context.Error(PlaceOf(context, error.Table, error.Line), error.Message);
  return loader.Errors.empty();
}

bool CheckCurve(const Curve& curve, const Row& row) {
  // Gold levels end at 3000. Stats are read at gold level plus medal level, and at the stage number for enemies.
  const int needed = curve.Index == Curve::GoldPrice ? 3000 : 10'000;
  // The second check runs only if the first holds, and both come before At, so the curve is
  // evaluated only with a sane number of levels.
  if (!row.Check(curve.Levels >= needed && curve.Levels <= 100'000, fmt::format("needs {} to 100000 levels", needed)) ||
      !row.Check(curve.Base >= 1 && curve.Slope >= 0 && curve.Growth >= 1, "must start at 1 or more and never fall")) {
    return false;
  }
  const double last = curve.At(curve.Levels);
  switch (curve.Index) {
    case Curve::MedalPrice:
      // Prices never fall, so the last one times the number of levels is an upper bound for the
      // sum. With 10,000 levels, a last price of 1e14 gives 1e18 and passes, while 1e15 gives 1e19
      // and fails.
      return row.Check(last * curve.Levels < 9e18, "the sum of the medal prices must fit 64 bits");
    case Curve::StatFactor:
      return row.Check(last < 1e130, "the stat factor must stay below 1E+130");
    default:
      return row.Check(std::isfinite(last), "the gold price grows too large");
  }
}

// Writes the medal table, and puts the level table in place of the curves.
bool ExpandCurves(Context& context, TableTexts& texts, TableTexts& packed) {
  DBMgr curves;
  if (!Load(context, texts, curves, ReadCurves)) return false;
  const Rules rules(context, curves, texts);
  bool sound = rules.File("Curves.csv").Check(curves.GetAll<Curve>().Count() == 3, "needs all three curves");
  // Combining with &= still calls CheckCurve after a failure, so one run reports the faults of all
  // curves.
  rules.ForEach<Curve>("Curves.csv", [&](const Curve& curve, const Row& row) { sound &= CheckCurve(curve, row); });
  if (!sound) return false;

  const auto levels = MakeMedalLevels(*curves.Get<Curve>(Curve::MedalPrice), *curves.Get<Curve>(Curve::StatFactor));
  // The medal table goes straight into packed and so skips the encryption in PackTables, which
  // walks texts.
  packed[FDBMgr::AssetName] = FDBMgr::Serialize(levels);
  // The level table joins the sources instead, so it is loaded, checked and encrypted like a file
  // from the folder. The curves leave the map so that they are not packed.
  texts["Level.csv"] = MakeLevelTable(*curves.Get<Curve>(Curve::GoldPrice));
  texts.erase("Curves.csv");
  return true;
}

}  // namespace

Row Rules::File(const std::string& file) const {
  return {context_, Tables, PlaceOf(context_, file, 0)};
}

// Reads the text a second time to recover the line numbers and raw cells that the records lack.
// ForEach pairs these rows with the records by position, so both must come in file order; the
// DBMgr only satisfies the loader's constructor.
std::vector<Row> Rules::RowsOf(const std::string& file) const {
  DBMgr unused;
  std::vector<Row> rows;
  TableLoader(unused, SourceOf(texts_)).ForEachLine(file, TableLoader::Plain, [&](int line, const auto& cells) {
    rows.emplace_back(context_, Tables, PlaceOf(context_, file, line), cells);
  });
  return rows;
}

void PackTables(Context& context) {
  TableTexts texts;
  for (const auto& source : context.Sources("tables", ".csv")) texts[source.filename()] = Context::Read(source);

  TableTexts packed;
  DBMgr tables;
  // The order matters: ExpandCurves must put Level.csv among the texts before every table is
  // loaded. Any failure here returns before anything is written.
  if (texts.empty() || !ExpandCurves(context, texts, packed) || !Load(context, texts, tables, ReadEveryTable)) return;

  const Rules rules(context, tables, texts);
  for (const auto check : {CheckHeroes, CheckSkills, CheckItems, CheckShop, CheckDungeons, CheckProgress, CheckLines}) {
    check(rules);
  }
  for (const auto& [file, text] : texts) packed[CsvReader::AssetName(file)] = Cryptography::EncryptAES256(text).value();
  for (const auto& [asset, bytes] : packed) context.Write(asset, bytes);
  // The manifest covers the bytes as packed, after encryption, so it must come once packed is
  // complete.
  context.Write(TableDigests::Asset, TableDigests::Manifest(packed));
}

}  // namespace pack
