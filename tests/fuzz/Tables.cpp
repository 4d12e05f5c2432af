// Feeds any text to the table readers, and any bytes to the cipher and the medal table. The first byte chooses which.
#include <cstdint>

#include "core/Cryptography.h"
#include "data/FDBMgr.h"
#include "data/HeroRecords.h"
#include "data/Readers.h"
#include "data/TableReader.h"

namespace {

void RunStep(int step, const std::string& text) {
  DBMgr tables(nullptr);
  TableLoader loader(tables, [&](std::string_view) { return text; });
  for (const Reader read : ReadersOfStep(step)) read(loader);
  for (const DBLevel& level : tables.GetAll<DBLevel>()) level.Price();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int choice = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  if (choice == 0) {
    Cryptography::DecryptAES256(text);
    FDBMgr([&](const std::string&) { return text; }).Initialize();
  } else {
    // A wide header lets short inputs reach every column.
    RunStep(choice % DBMgr::LoadStepCount, choice < 128 ? text : std::string(50, ',') + "\n" + text);
  }
  return 0;
}
