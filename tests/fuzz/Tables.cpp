// Feeds any text to the reader of every table, and any bytes to the cipher and the medal table.
#include <cstdint>

#include "core/Cryptography.h"
#include "data/FDBMgr.h"
#include "data/HeroRecords.h"
#include "data/Readers.h"
#include "data/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The input's own first line may be the header; a wide one lets short inputs reach every column.
  for (const std::string& table : {text, std::string(50, ',') + "\n" + text}) {
    DBMgr tables(nullptr);
    TableLoader loader(tables, [&](std::string_view) { return table; });
    ReadEveryTable(loader);
    for (const DBLevel& level : tables.GetAll<DBLevel>()) {
      level.Price();
    }
  }

  Cryptography::DecryptAES256(text);
  // Only what starts with a likely root offset, since every refusal is logged.
  if (text.starts_with('\x0c')) FDBMgr([&](const std::string&) { return text; }).Initialize();
  return 0;
}
