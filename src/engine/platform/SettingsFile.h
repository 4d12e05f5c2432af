// The settings store on disk: an SQLite file, the install's key, and the lock on their folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The file's content cannot be read, as opposed to a disk that is only full or out of reach for now.
struct DamagedSettings : std::runtime_error {
  using runtime_error::runtime_error;
};

// The random key in that file, which is made at the first use and which only its owner can read.
std::string LoadKey(const std::filesystem::path& path);

class SettingsFile {
 public:
  struct Row {
    bool secure = false;
    std::string key;
    std::optional<SettingValue> value;  // none: the key is deleted
  };

  SettingsFile(const std::filesystem::path& folder, std::string_view name);

  std::vector<Row> Load();
  // Why the file, which reads well, refuses every write, as one of another layout may; nothing if it takes one.
  std::optional<std::string> Refusal();
  // Moves the file out of the way, named for why, starts an empty one, and returns where the old one went. When it
  // cannot be moved, or the new one cannot be started, it throws with every file where it was, and one that was in
  // use stays in use.
  std::filesystem::path StartAfresh(std::string_view why);
  // One transaction.
  void Write(const std::vector<Row>& rows);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // The system releases the lock when the process ends or is replaced, however that happens.
  class FolderLock {
   public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int m_Descriptor;
  };

  void Connect();
  void CheckIntegrity();
  Row ReadRow(sqlite3_stmt* statement) const;
  void WriteRow(const Row& row);
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  int Check(int result) const;
  [[noreturn]] void Damaged(std::string_view why) const;

  FolderLock m_Lock;
  std::filesystem::path m_Path;
  std::string m_Key;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
  bool m_InUse = false;  // loaded whole
};

}  // namespace engine
