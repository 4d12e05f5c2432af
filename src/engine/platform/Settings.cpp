/*
 * Holds typed values in memory and writes only the differences to the file. Each section notes the
 * keys that changed, and Commit turns the notes into rows, with a value to store or none to
 * delete. Open fills the sections from the file, or goes on in a new one when the old is damaged
 * or takes no writes. Without an open file, Commit has nothing to do and returns true.
 */
#include "engine/platform/Settings.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/platform/SettingsFile.h"

namespace engine {

// Null for another type too: nothing is converted, so Int on a stored float gives the fallback.
template <class T>
const T* SettingsSection::Find(std::string_view key) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsSection::Int(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float SettingsSection::Float(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string SettingsSection::Text(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool SettingsSection::Has(std::string_view key) const {
  return m_Values.contains(key);
}

void SettingsSection::Set(std::string_view key, int value) {
  Store(key, value);
}

void SettingsSection::Set(std::string_view key, float value) {
  Store(key, value);
}

void SettingsSection::Set(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

void SettingsSection::Delete(std::string_view key) {
  if (m_Values.erase(std::string(key))) m_Changed.emplace(key);
}

void SettingsSection::Store(std::string_view key, SettingValue value) {
  // A new entry starts as the integer 0. Without `added`, setting an absent key to 0 would look
  // like no change and never be saved.
  const auto [entry, added] = m_Values.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  m_Changed.emplace(key);
}

void SettingsSection::Clear() {
  // The keys are noted before the values go, so that the next Commit deletes their rows.
  for (const auto& [key, value] : m_Values) m_Changed.insert(key);
  m_Values.clear();
}

SettingsStore::SettingsStore() = default;

// Defined here, where SettingsFile is a complete type, as the unique_ptr needs to delete it. It
// does not commit; Close does.
SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const std::filesystem::path& folder, std::string_view name) {
  // Releases the old file's lock first, or opening the same folder again would be refused.
  Close();
  auto file = std::make_unique<SettingsFile>(folder, name);
  try {
    std::vector<SettingsFile::Row> rows = file->Load();
    if (const auto refusal = file->Refusal()) {
      const auto kept = file->StartAfresh("unwritable");
      Report(*refusal + ". It is kept as " + kept.string() + ", and its settings go on in a new file.");
      m_Opening = Opening::Unwritable;
    }
    for (auto& row : rows) {
      SettingsSection& section = row.secure ? secure : plain;
      // The new file is empty, so every value counts as changed and the next Commit writes it
      // there.
      if (m_Opening == Opening::Unwritable) section.m_Changed.insert(row.key);
      section.m_Values[row.key] = std::move(*row.value);
    }
  } catch (const DamagedSettings& damage) {
    const auto kept = file->StartAfresh("damaged");
    Report(std::string(damage.what()) + ". It is kept as " + kept.string() +
           ", and the game starts with new settings.");
    m_Opening = Opening::Damaged;
  }
  // Kept only now: if something above throws, the store stays closed and the local file releases
  // the folder.
  m_File = std::move(file);
  m_Folder = folder;
}

void SettingsStore::Close() {
  Commit();
  m_File.reset();
  m_Folder.clear();
  plain = {};
  secure = {};
  m_Trouble.clear();
  m_Opening = Opening::Whole;
}

bool SettingsStore::Commit() {
  if (!m_File || (plain.m_Changed.empty() && secure.m_Changed.empty())) return true;
  std::vector<SettingsFile::Row> rows;
  for (const SettingsSection* section : {&plain, &secure}) {
    for (const auto& key : section->m_Changed) {
      auto& row = rows.emplace_back(SettingsFile::Row{section == &secure, key, std::nullopt});
      if (section->Has(key)) row.value = section->m_Values.at(key);
    }
  }
  try {
    m_File->Write(rows);
  } catch (const std::runtime_error& error) {
    Report(std::string(error.what()) + ". What was saved before is safe, and saving will be tried again.");
    return false;
  }
  // Cleared only after the write succeeded, so a failed Commit leaves the notes for the next one.
  plain.m_Changed.clear();
  secure.m_Changed.clear();
  m_Trouble.clear();
  return true;
}

void SettingsStore::DeleteAll() {
  plain.Clear();
  secure.Clear();
}

std::optional<std::filesystem::path> SettingsStore::SetAside(std::string_view why) {
  if (!m_File) {
    DeleteAll();
    // An empty path means success with no file to move, unlike nothing, which means failure.
    return std::filesystem::path();
  }
  // Otherwise the file would not hold the latest changes, which would be lost.
  if (!Commit()) return std::nullopt;
  std::filesystem::path kept;
  try {
    kept = m_File->StartAfresh(why);
  } catch (const std::exception& error) {
    Report(std::string("The settings cannot be set aside: ") + error.what());
    return std::nullopt;
  }
  // Replaced rather than cleared, as Clear would note deletions that the new, empty file does not
  // need.
  plain = {};
  secure = {};
  return kept;
}

// Logs a trouble once, though a failing Commit may repeat it every frame. A successful Commit
// forgets it, so that it is logged if it returns.
void SettingsStore::Report(std::string trouble) {
  if (trouble == m_Trouble) return;
  m_Trouble = std::move(trouble);
  Logger::Error(m_Trouble);
}

SettingsStore& Settings() {
  static SettingsStore store;
  return store;
}

}  // namespace engine
