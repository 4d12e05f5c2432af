/*
 * Fetches a table's text, splits it into lines and cells, and passes each data line to the handler
 * that Table::Read supplies.
 */
#include "data/TableReader.h"

#include "base/Numbers.h"
#include "data/Csv.h"

bool TableLoader::ForEachLine(std::string_view file, int options, const LineHandler& handle) {
  std::optional<std::string> text;
  // Stays in use when the source returns nothing; a refusal replaces it with its own reason.
  std::string trouble = "the table is missing or does not decrypt";
  try {
    text = m_Source(file);
  } catch (const TableRefused& refusal) {
    trouble = refusal.what();
  }
  if (!text) {
    Report(file, 0, std::move(trouble));
    AllTablesFound = false;
    return false;
  }
  const std::vector<std::string_view> lines = CsvParser::SplitLines(*text);
  // A table without data lines fails, but leaves AllTablesFound as it is.
  if (lines.size() < 2) return false;

  const int columns =
      options & HeaderAsCells ? Count(CsvParser::ParseCSV(lines[0])) : CsvParser::CountColumns(lines[0]);
  for (int index = 1; index < Count(lines); ++index) {
    std::vector<std::string> cells = CsvParser::ParseCSV(lines[index]);
    if (cells.empty() || cells[0].empty()) continue;
    // Short lines are not padded; Table::ReadCells stops at their last cell.
    if (Count(cells) > columns) cells.resize(columns);
    for (std::string& cell : cells) {
      std::erase(cell, '\\');
      if (options & Unescaped) cell = DBMgr::ConverSharp(cell);
    }
    handle(index + 1, cells);
  }
  return true;
}

void TableLoader::Report(std::string_view file, int line, std::string message) {
  Errors.push_back({std::string(file), line, std::move(message)});
}
