#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "base/Files.h"
#include "server/Store.h"
#include "support/FailingDisk.h"
#include "support/RunSql.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using Cause = StoreFailure::Cause;

// Enough accounts for many pages.
constexpr const char* kFill =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
    " INSERT INTO accounts (state) SELECT hex(randomblob(200)) FROM n";

// Whoever keeps the file can act on a damaged one or on a full disk, so the store tells those apart by what the
// database and the system say, not by a guess.
TEST(StoreFailure, TellsADamagedFileAndAFullDiskFromOtherTrouble) {
  const struct {
    const char* trouble;
    std::function<void(const fs::path&)> harm;
    off_t room;
    int error;
    Cause cause;
  } cases[] = {
      {"cut short",
       [](const fs::path& file) {
         { const Store store(file); }
         RunSql(file, kFill);
         fs::resize_file(file, 20'000);
       },
       1 << 30, ENOSPC, Cause::Damaged},
      {"cut short behind its log, which still counts the lost pages",
       [](const fs::path& file) {
         { const Store store(file); }
         RunSql(file, kFill);
         sqlite3* database = nullptr;
         ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
         // As a server that was killed leaves it.
         sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         EXPECT_EQ(sqlite3_exec(database, "INSERT INTO accounts (state) VALUES ('')", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(database);
         fs::resize_file(file, 20'000);
       },
       1 << 30, ENOSPC, Cause::Damaged},
      {"not a database", [](const fs::path& file) { Files::Write(file, std::string(5000, '?')); }, 1 << 30, ENOSPC,
       Cause::Damaged},
      {"a full disk", [](const fs::path&) {}, 0, ENOSPC, Cause::DiskFull},
      {"a full disk once the file has begun", [](const fs::path&) {}, 4096, ENOSPC, Cause::DiskFull},
      {"a failing disk", [](const fs::path&) {}, 4096, EIO, Cause::Other},
  };
  for (const auto& [trouble, harm, room, error, cause] : cases) {
    SCOPED_TRACE(trouble);
    const Files::TemporaryFolder folder;
    const fs::path file = folder.Path() / "accounts.sqlite";
    harm(file);
    try {
      const FailingDisk disk(room, error);
      const Store store(file);
      ADD_FAILURE() << "the store opened";
    } catch (const StoreFailure& failure) {
      EXPECT_EQ(failure.cause, cause) << failure.what();
      EXPECT_THAT(failure.what(), testing::StartsWith(file.string() + ": " + failure.reason));
    }
  }
}

}  // namespace
}  // namespace server
