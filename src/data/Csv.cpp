/*
 * Turns a packaged table into text, then lines, then cells. Read fetches and decrypts the asset,
 * SplitLines cuts its text, and ParseCSV takes one line at a time. The lines are views, so the
 * text must outlive them.
 */
#include "data/Csv.h"

#include <algorithm>
#include <utility>

#include "core/Cryptography.h"

std::string CsvReader::AssetName(std::string_view file) {
  return std::string("DataBase/").append(file.substr(0, file.find('.')));
}

std::optional<std::string> CsvReader::Read(const TableSource& source, std::string_view file) {
  const auto asset = source(AssetName(file));
  return asset ? Cryptography::DecryptAES256(*asset) : std::nullopt;
}

std::vector<std::string_view> CsvParser::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // Two unlike break characters go as one: "a\r\n\r\nb" gives "a", "" and "b".
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
  lines.push_back(text);
  return lines;
}

std::vector<std::string> CsvParser::ParseCSV(std::string_view line, char delimiter, char qualifier) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  bool cellOpen = false;
  for (const char c : line) {
    // Still true after the loop unless the last character was an unquoted delimiter, so "a,b,"
    // gives two cells and an empty line none.
    cellOpen = c != delimiter || quoted;
    if (!cellOpen) {
      cells.push_back(std::exchange(cell, {}));
    } else if (c == qualifier) {
      quoted = !quoted;
    } else {
      cell += c;
    }
  }
  if (cellOpen) cells.push_back(std::move(cell));
  return cells;
}

int CsvParser::CountColumns(std::string_view header) {
  auto quotesAhead = std::ranges::count(header, '"');
  int columns = 1;
  // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead, so the middle one does not count and the
  // result is 3.
  for (const char c : header) {
    if (c == '"') --quotesAhead;
    if (c == ',' && quotesAhead % 2 == 0) ++columns;
  }
  return columns;
}
