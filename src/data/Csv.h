// The text form of the data tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableSource.h"

namespace CsvReader {

// "Hero.csv" is packaged as "DataBase/Hero".
std::string AssetName(std::string_view file);

// The table's decrypted text; nothing when it is missing or does not decrypt.
std::optional<std::string> Read(const TableSource& source, std::string_view file);

}  // namespace CsvReader

namespace CsvParser {

// CR LF, LF CR, LF and CR each end one line. Empty lines are kept.
std::vector<std::string_view> SplitLines(std::string_view text);

// The qualifier only switches the delimiter off and on, and is never kept: there is no escaped quote.
// A trailing delimiter adds no cell.
std::vector<std::string> ParseCSV(std::string_view line, char delimiter = ',', char qualifier = '"');

// One more than the header's commas that have an even number of quotes after them.
int CountColumns(std::string_view header);

}  // namespace CsvParser
