#include "server/Store.h"

#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Cryptography.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
  PRAGMA busy_timeout = 5000;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  CREATE TABLE IF NOT EXISTS accounts (pk INTEGER PRIMARY KEY, nickname TEXT COLLATE NOCASE, state TEXT);
  CREATE INDEX IF NOT EXISTS accounts_by_nickname ON accounts (nickname);
  CREATE TABLE IF NOT EXISTS credentials (kind INTEGER, digest TEXT, pk INTEGER, PRIMARY KEY (kind, digest));
  CREATE TABLE IF NOT EXISTS nickname_counts (prefix TEXT PRIMARY KEY, next INTEGER);
)";

// Names the part of the path that stands in the way, which the file system's own message does not.
void MakeFolderOf(const std::filesystem::path& file) {
  if (!file.has_parent_path()) return;
  for (std::filesystem::path above = file.parent_path(); !above.empty(); above = above.parent_path()) {
    if (std::filesystem::exists(above) && !std::filesystem::is_directory(above))
      throw std::runtime_error(
          Format("cannot keep accounts in {0}: {1} is a file, not a folder", file.string(), above.string()));
    if (above == above.parent_path()) break;
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw std::runtime_error(Format("cannot keep accounts in {0}: {1}", file.string(), error.message()));
}

// What SQLite's "unable to open database file" leaves out when the file, or its folder in which the database keeps its
// log, cannot be written, as on a read-only file system. Empty when both can.
std::string WhatIsReadOnly(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::pair<const char*, const std::filesystem::path&> places[] = {{"the file", file}, {"its folder", folder}};
  for (const auto& [what, place] : places) {
    if (std::filesystem::exists(place) && access(place.c_str(), W_OK) != 0)
      return Format("{0} {1} is read-only ({2})", what, place.string(), std::strerror(errno));
  }
  return "";
}

}  // namespace

std::string NewSecret(int length) {
  // 32 signs, so that each is equally likely; I, O, 0 and 1 are too easily mistaken for one another.
  constexpr std::string_view kSigns = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string secret(length, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), length) != 1) {
    throw std::runtime_error("the system has no random numbers to give");
  }
  for (char& sign : secret) sign = kSigns[static_cast<unsigned char>(sign) % kSigns.size()];
  return secret;
}

Store::Store(const std::filesystem::path& file) : m_File(file.empty() ? ":memory:" : file.string()) {
  MakeFolderOf(file);
  const bool opened = sqlite3_open(m_File.c_str(), &m_Database) == SQLITE_OK;
  // Unless the store opens.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(m_Database, sqlite3_close);
  // A file that cannot be written is opened to be read, which would only show at the first request.
  if (!opened || sqlite3_exec(m_Database, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_db_readonly(m_Database, "main") == 1) {
    if (const std::string readOnly = file.empty() ? "" : WhatIsReadOnly(file); !readOnly.empty())
      throw StoreFailure(m_File, readOnly, StoreFailure::Cause::Other);
    Fail();
  }
  // So would a file cut short behind its log, whose pages the log still counts: at the first login that reads where
  // it was cut. Every page is read once: for 200000 accounts in 430 MB, half a second from memory and ten from a busy
  // disk.
  if (!file.empty() && Run("PRAGMA quick_check(1)") != "ok")
    throw StoreFailure(m_File, sqlite3_errstr(SQLITE_CORRUPT), StoreFailure::Cause::Damaged);
  closer.release();
  // SQLite holds both open while the store lives, so what their paths name now is what an fstat of its handles would
  // give, and no other file can be given their inodes meanwhile.
  if (file.empty()) return;
  for (const std::string& path : {m_File, m_File + "-wal"}) {
    if (const std::optional<FileIdentity> identity = IdentityOf(path)) m_Opened.emplace_back(path, *identity);
  }
}

Store::~Store() {
  sqlite3_close(m_Database);
}

Store::Transaction::Transaction(Store& store) : m_Store(store) {
  if (!m_Store.m_Lost.empty()) throw StoreFailure(m_Store.m_File, m_Store.m_Lost, StoreFailure::Cause::Other);
  m_Store.Run("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
  if (!sqlite3_get_autocommit(m_Store.m_Database))
    sqlite3_exec(m_Store.m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() {
  m_Store.CheckFiles();
  m_Store.Run("COMMIT");
}

int Store::NewPk() {
  return RunForNumber("INSERT INTO accounts DEFAULT VALUES RETURNING pk").value();
}

Account Store::Load(int pk) {
  Account account;
  account.pk = pk;
  try {
    account.MergeJson(Run("SELECT state FROM accounts WHERE pk = ?", {pk}).value_or(""));
    CheckAccount(account);
  } catch (const std::exception& error) {
    throw UnusableAccount(Format("{0}: cannot read account {1}: {2}", m_File, pk, error.what()));
  }
  return account;
}

void Store::Save(const Account& account) {
  Run("UPDATE accounts SET nickname = ?, state = ? WHERE pk = ?",
      {account.profile.nickname, account.ToJson(), account.pk});
}

std::optional<int> Store::FindNickname(std::string_view nickname) {
  return RunForNumber("SELECT pk FROM accounts WHERE nickname = ?", {nickname});
}

std::string Store::FreeNumberedNickname(std::string_view prefix, int least) {
  const std::optional<int> counted = RunForNumber("SELECT next FROM nickname_counts WHERE prefix = ?", {prefix});
  for (int number = std::max(least, counted.value_or(least));; ++number) {
    std::string nickname = Format("{0}{1}", prefix, number);
    if (FindNickname(nickname)) continue;
    Run("INSERT OR REPLACE INTO nickname_counts VALUES (?, ?)", {prefix, number + 1});
    return nickname;
  }
}

std::optional<int> Store::FindCredential(Credential kind, std::string_view secret) {
  return RunForNumber("SELECT pk FROM credentials WHERE kind = ? AND digest = ?",
                      {static_cast<int>(kind), Cryptography::Sha256Hex(secret)});
}

void Store::AddCredential(Credential kind, std::string_view secret, int pk) {
  Run("INSERT INTO credentials VALUES (?, ?, ?)", {static_cast<int>(kind), Cryptography::Sha256Hex(secret), pk});
}

void Store::RemoveCredentials(Credential kind, int pk) {
  Run("DELETE FROM credentials WHERE kind = ? AND pk = ?", {static_cast<int>(kind), pk});
}

std::optional<Store::FileIdentity> Store::IdentityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

void Store::CheckFiles() {
  for (const auto& [path, identity] : m_Opened) {
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (now == identity) continue;
    const std::string what = now ? "another file took its place" : "it was removed";
    m_Lost = Format("{0} is not the file that the server opened any more: {1}; nothing is stored until a restart", path,
                    what);
    KeepWhatWasCommitted();
    throw StoreFailure(m_File, m_Lost, StoreFailure::Cause::Other);
  }
}

// What was committed may be only in the log, which the database still has open though its path names it no more: a kill
// would then take it along. So it goes into the database file, and the log is emptied, lest another database at that
// path take its pages for its own at the next start.
void Store::KeepWhatWasCommitted() {
  sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_exec(m_Database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

std::optional<std::string> Store::Run(const char* sql, std::initializer_list<Value> values) {
  ++m_Statements;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_Database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int position = 0;
  for (const Value& value : values) {
    const auto* text = std::get_if<std::string_view>(&value);
    const int status = text ? sqlite3_bind_text(statement, ++position, text->data(), Count(*text), SQLITE_STATIC)
                            : sqlite3_bind_int(statement, ++position, std::get<int>(value));
    if (status != SQLITE_OK) Fail();
  }

  std::optional<std::string> first;
  for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (status != SQLITE_ROW) Fail();
    const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (!first && column) first = column;
  }
  return first;
}

std::optional<int> Store::RunForNumber(const char* sql, std::initializer_list<Value> values) {
  return Text::ParseInt(Run(sql, values).value_or(""));
}

void Store::Fail() const {
  using Cause = StoreFailure::Cause;
  const int code = sqlite3_errcode(m_Database);
  const bool full = code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(m_Database) == ENOSPC);
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  throw StoreFailure(m_File, sqlite3_errmsg(m_Database),
                     full      ? Cause::DiskFull
                     : damaged ? Cause::Damaged
                               : Cause::Other);
}

}  // namespace server
