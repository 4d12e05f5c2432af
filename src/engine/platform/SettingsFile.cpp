#include "engine/platform/SettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/platform/Seal.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void CannotWrite(const fs::path& path, int error) {
  throw UnwritableSettings(path, error);
}

// Renames a file to the first "NAME.WHY-N" that is free, which only has to lose its ending to be used again.
fs::path SetAside(const fs::path& path, std::string_view why) {
  for (int number = 1;; ++number) {
    const fs::path target = fmt::format("{}.{}-{}", path.string(), why, number);
    if (fs::exists(target)) continue;
    std::error_code error;
    fs::rename(path, target, error);
    if (error) CannotWrite(path.parent_path(), error.value());
    return target;
  }
}

std::string_view NotAFile(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder, not a file";
    case fs::file_type::fifo:
      return "a named pipe, not a file";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device, not a file";
    case fs::file_type::socket:
      return "a socket, not a file";
    default:
      return "not a file";
  }
}

// The key is on the disk, whole, before anything is sealed with it.
void CreateKey(const fs::path& path) {
  const std::string key = SecretBytes(kSealKeySize);
  const fs::path draft = path.string() + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) CannotWrite(path, errno);
  const bool written = write(file, key.data(), key.size()) == std::ssize(key) && fsync(file) == 0;
  const int error = errno;
  close(file);
  if (!written) CannotWrite(path, error);
  fs::rename(draft, path);
}

// Why the system keeps the file, or the folder where its journal goes, from being written; 0 when it would not. SQLite
// cannot say: it opens a read-only file for reading, and what then fails is a lock, or a journal that is not there.
int WriteRefusal(const fs::path& file) {
  for (const fs::path& path : {file, file.parent_path()}) {
    if (access(path.c_str(), W_OK) != 0 && errno != ENOENT) return errno;
  }
  return 0;
}

// A value is stored as a letter for its type, then its text.
std::string Encode(const SettingValue& value) {
  return std::visit([&](const auto& held) { return fmt::format("{}{}", "ifs"[value.index()], held); }, value);
}

template <class Number>
std::optional<SettingValue> DecodeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<SettingValue> Decode(std::string_view stored) {
  if (stored.starts_with('i')) return DecodeNumber<int>(stored.substr(1));
  if (stored.starts_with('f')) return DecodeNumber<float>(stored.substr(1));
  if (stored.starts_with('s')) return std::string(stored.substr(1));
  return std::nullopt;
}

std::string Column(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

UnwritableSettings::UnwritableSettings(const fs::path& path, int error)
    : UnwritableSettings(fmt::format("Cannot write {}: {}", path.string(), std::strerror(error)), error) {}

std::string LoadKey(const fs::path& path) {
  // Only its status is looked at until it is known to be a file, since reading a named pipe would wait for a writer.
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::none) {
    throw std::runtime_error(fmt::format("Cannot read the key {}: {}", path.string(), error.message()));
  }
  if (type != fs::file_type::regular && type != fs::file_type::not_found) {
    throw std::runtime_error(fmt::format("The key {} cannot be read: it is {}", path.string(), NotAFile(type)));
  }
  if (type == fs::file_type::regular && fs::file_size(path) != kSealKeySize) {
    Logger::Error(
        fmt::format("The key {} is damaged. It is kept as {}.", path.string(), SetAside(path, "damaged").string()));
  }
  if (!fs::exists(path)) CreateKey(path);
  if (auto key = Files::Read(path)) return *key;
  throw std::runtime_error("Cannot read " + path.string());
}

SettingsFile::FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) CannotWrite(folder, error.value());
  m_Descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (m_Descriptor < 0) CannotWrite(folder, errno);
  if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return;
  close(m_Descriptor);
  throw SettingsInUse("Another copy of the game is already running on " + folder.string());
}

SettingsFile::FolderLock::~FolderLock() {
  close(m_Descriptor);
}

SettingsFile::SettingsFile(const fs::path& folder, std::string_view name)
    : m_Lock(folder),
      m_Path(folder / fmt::format("settings-{}.db", name)),
      m_Key(LoadKey(folder / "settings.key")),
      m_Database(nullptr, sqlite3_close) {}

std::vector<SettingsFile::Row> SettingsFile::Load() {
  m_InUse = false;
  Connect();
  CheckIntegrity();
  std::vector<Row> rows;
  const Statement select = Prepare("SELECT secure, key, value FROM settings");
  while (Check(sqlite3_step(select.get())) == SQLITE_ROW) rows.push_back(ReadRow(select.get()));
  sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  m_InUse = true;
  return rows;
}

std::optional<std::string> SettingsFile::Refusal() {
  // Whatever the row, the rollback leaves the file as it was.
  Execute("BEGIN");
  std::optional<std::string> refusal;
  try {
    WriteRow({false, "", 0});
  } catch (const DamagedSettings&) {
    refusal =
        fmt::format("The settings file {} takes no new values ({})", m_Path.string(), sqlite3_errmsg(m_Database.get()));
  } catch (const std::runtime_error&) {
    // A full disk is no fault of the file's, and saving is tried again.
  }
  // A failure of the disk may have ended the transaction already.
  sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return refusal;
}

fs::path SettingsFile::StartAfresh(std::string_view why) {
  // A damaged file was never in use, so it is not opened again when it has to stay.
  const bool wasInUse = m_InUse;
  m_Database.reset();
  const fs::path journal = m_Path.string() + "-wal";
  const fs::path rollbackJournal = m_Path.string() + "-journal";
  const bool hadJournal = fs::exists(journal);
  const bool hadRollbackJournal = fs::exists(rollbackJournal);
  fs::path kept;
  bool journalMoved = false;
  try {
    kept = SetAside(m_Path, why);
    if (hadJournal) {
      fs::rename(journal, kept.string() + "-wal");
      journalMoved = true;
    }
    Load();
    return kept;
  } catch (...) {
    // Everything goes back as it was, as far as it can; whatever fails on the way back is not what went wrong. A
    // journal that the new file left would be read into the old one.
    m_Database.reset();
    std::error_code ignored;
    if (journalMoved) fs::rename(kept.string() + "-wal", journal, ignored);
    if (!hadJournal) fs::remove(journal, ignored);
    if (!hadRollbackJournal) fs::remove(rollbackJournal, ignored);
    if (!kept.empty()) fs::rename(kept, m_Path, ignored);
    if (wasInUse) {
      try {
        Load();
      } catch (...) {
      }
    }
    throw;
  }
}

void SettingsFile::Write(const std::vector<Row>& rows) {
  try {
    Execute("BEGIN");
    for (const Row& row : rows) WriteRow(row);
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SettingsFile::Connect() {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(m_Path.c_str(), &database);
  m_Database.reset(database);
  Check(opened);
  // Closing must not write to a file that may yet turn out to be damaged.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With a write-ahead log a commit does not wait for the disk, so there can be one in every frame.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS settings (secure INTEGER, key TEXT, value BLOB, PRIMARY KEY (secure, key))"
      " WITHOUT ROWID");
}

void SettingsFile::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (Column(check.get(), 0) != "ok") Damaged("its pages do not fit together");
}

SettingsFile::Row SettingsFile::ReadRow(sqlite3_stmt* statement) const {
  Row row{sqlite3_column_int(statement, 0) != 0, Column(statement, 1), std::nullopt};
  std::optional<std::string> stored = Column(statement, 2);
  if (row.secure) stored = Unseal(m_Key, row.key, *stored);
  if (!stored) Damaged("a value does not open with settings.key");
  row.value = Decode(*stored);
  if (!row.value) Damaged("a value makes no sense");
  return row;
}

void SettingsFile::WriteRow(const Row& row) {
  // Named columns let a file of a later layout, with more of them, take the row as well.
  const Statement statement =
      Prepare(row.value ? "INSERT OR REPLACE INTO settings (secure, key, value) VALUES (?, ?, ?)"
                        : "DELETE FROM settings WHERE secure = ? AND key = ?");
  Check(sqlite3_bind_int(statement.get(), 1, row.secure));
  Check(sqlite3_bind_text64(statement.get(), 2, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8));
  if (row.value) {
    const std::string stored = row.secure ? Seal(m_Key, row.key, Encode(*row.value)) : Encode(*row.value);
    Check(sqlite3_bind_blob64(statement.get(), 3, stored.data(), stored.size(), SQLITE_TRANSIENT));
  }
  Check(sqlite3_step(statement.get()));
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void SettingsFile::Execute(const char* sql) {
  Check(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr));
}

int SettingsFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // The statements are fixed, so a plain error or a broken rule means that the file's table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_CONSTRAINT) {
    Damaged(sqlite3_errmsg(m_Database.get()));
  }
  const bool full =
      result == SQLITE_FULL || (result == SQLITE_IOERR && sqlite3_system_errno(m_Database.get()) == ENOSPC);
  if (full)
    throw UnwritableSettings(fmt::format("Cannot save the settings to {}: the disk is full", m_Path.string()), ENOSPC);
  const std::string failure =
      fmt::format("Cannot save the settings to {}: {}", m_Path.string(), sqlite3_errstr(result));
  const bool mayBeRefused =
      result == SQLITE_IOERR || result == SQLITE_READONLY || result == SQLITE_CANTOPEN || result == SQLITE_PERM;
  if (const int refusal = mayBeRefused ? WriteRefusal(m_Path) : 0) throw UnwritableSettings(failure, refusal);
  throw std::runtime_error(failure);
}

void SettingsFile::Damaged(std::string_view why) const {
  throw DamagedSettings(fmt::format("The settings file {} is damaged ({})", m_Path.string(), why));
}

}  // namespace engine
