/*
 * Loads the medal levels from one FlatBuffers buffer into MedalLevelDic, and builds such a buffer
 * from rows. Initialize fetches, copies and verifies the bytes before it files a row, and sets
 * IsInitialize last. A call that fails therefore adds no rows and can be repeated, while a call
 * after a success returns at once.
 */
#include "data/FDBMgr.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "data/FDBInfo_generated.h"

FDBMgr::FDBMgr(TableSource source) : m_Source(std::move(source)) {}

bool FDBMgr::Initialize() {
  if (IsInitialize) return true;

  std::optional<std::string> bytes;
  try {
    bytes = m_Source(AssetName);
  } catch (const TableRefused& refusal) {
    Logger::Error(refusal.what());
    return false;
  }
  if (!bytes) {
    Logger::Error(fmt::format("{} is missing", AssetName));
    return false;
  }
  // The rows are read in place, which needs the alignment that a short string's storage may lack.
  const std::vector<uint8_t> buffer(bytes->begin(), bytes->end());
  // This has to pass before the rows are touched, because the generated accessors follow the
  // buffer's offsets without checking them.
  flatbuffers::Verifier verifier(buffer.data(), buffer.size());
  if (!FlatDB::VerifyFDBAllBuffer(verifier)) {
    Logger::Error(fmt::format("{} is damaged", AssetName));
    return false;
  }

  // A buffer without the array gives null here and still counts as a success. Inc is copied into a
  // string because the buffer ends with this call.
  if (const auto* rows = FlatDB::GetFDBAll(buffer.data())->DBMedalLevelArray()) {
    for (const FlatDB::FDBMedalLevel* row : *rows) {
      FDBMedalLevel level{row->Index(), row->Price(), flatbuffers::GetString(row->Inc()), row->CellPrice()};
      // A repeated level is logged and loading goes on with its first row.
      if (!MedalLevelDic.Add(row->Index(), std::move(level))) {
        Logger::Error(fmt::format("{}: level {} is repeated", AssetName, row->Index()));
      }
    }
  }
  IsInitialize = true;
  return true;
}

std::string FDBMgr::Serialize(const std::vector<FDBMedalLevel>& levels) {
  flatbuffers::FlatBufferBuilder builder;
  std::vector<flatbuffers::Offset<FlatDB::FDBMedalLevel>> rows;
  for (const FDBMedalLevel& level : levels) {
    rows.push_back(
        FlatDB::CreateFDBMedalLevelDirect(builder, level.Index, level.Price, level.Inc.c_str(), level.CellPrice));
  }
  builder.Finish(FlatDB::CreateFDBAllDirect(builder, nullptr, &rows));
  // The size is passed because the bytes may contain zeros, at which a plain C string would end.
  return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}
