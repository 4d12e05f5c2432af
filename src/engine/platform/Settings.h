// The settings store: typed values by key that outlive the run, in a plain and an encrypted section.
//
//   engine::Secure().Set("Dia", 120);
//   bool automatic = engine::Plain().Int("IsAutoLogin", 1) == 1;
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsFile;

using SettingValue = std::variant<int, float, std::string>;

// The folder of the settings, its key or its file cannot be written, as on a read-only or full disk, which the player
// can be told what to do about.
struct UnwritableSettings : std::runtime_error {
  UnwritableSettings(const std::filesystem::path& path, int error);
  UnwritableSettings(const std::string& what, int error) : runtime_error(what), error(error) {}

  int error;  // the system's errno
};

// Another copy of the game holds the data folder.
struct SettingsInUse : std::runtime_error {
  using runtime_error::runtime_error;
};

// Reading a key that is absent, or that holds another type, gives the fallback.
class SettingsSection {
 public:
  int Int(std::string_view key, int fallback = 0) const;
  float Float(std::string_view key, float fallback = 0) const;
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const;

  // A switch is stored as the integer 1 or 0.
  void Set(std::string_view key, int value);
  void Set(std::string_view key, float value);
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);

 private:
  friend class SettingsStore;

  template <class T>
  const T* Find(std::string_view key) const;
  void Store(std::string_view key, SettingValue value);
  void Clear();

  std::map<std::string, SettingValue, std::less<>> m_Values;
  std::set<std::string> m_Changed;
};

// Values are read and written in memory. Commit() makes all changes since the last one durable, or none of them.
class SettingsStore {
 public:
  SettingsStore();
  ~SettingsStore();

  // How the file was found at the last Open.
  enum class Opening {
    Whole,
    Damaged,     // set aside, and the store started empty
    Unwritable,  // it read well but took no write: set aside, and its values went on in a new file
  };

  // Replaces the values by those of the file `name` in `folder`. A damaged or unwritable file is set aside. Throws when
  // the folder cannot be used, as an UnwritableSettings when it or its disk takes no write, or as a SettingsInUse when
  // another copy of the game holds it.
  void Open(const std::filesystem::path& folder, std::string_view name = "local");
  // Commits, releases the folder and forgets the values. A store that is not open lives in memory only.
  void Close();
  // False when the file could not be written; the changes are then kept for the next try.
  bool Commit();
  // Empties both sections.
  void DeleteAll();
  // Commits, moves the file out of the way under a name that ends in why, and goes on empty in a new one. Returns where
  // the old one went, or nothing when it could not be moved, with the trouble reported and nothing changed. A store
  // that is not open only empties.
  std::optional<std::filesystem::path> SetAside(std::string_view why);

  // Empty while the store is not open.
  const std::filesystem::path& Folder() const { return m_Folder; }
  Opening Opened() const { return m_Opening; }
  // What last went wrong with the file, in words for the player; empty when all is well.
  const std::string& Trouble() const { return m_Trouble; }

  SettingsSection plain;
  SettingsSection secure;

 private:
  void Report(std::string trouble);

  std::unique_ptr<SettingsFile> m_File;
  std::filesystem::path m_Folder;
  std::string m_Trouble;
  Opening m_Opening = Opening::Whole;
};

// The game's store. Whoever runs the frames opens it, and commits it at the end of each.
SettingsStore& Settings();

inline SettingsSection& Plain() {
  return Settings().plain;
}
inline SettingsSection& Secure() {
  return Settings().secure;
}

}  // namespace engine
