// What the steps of the packer share: the sources, the package being written, the cache and the list of errors.
// Every step runs on every pack, so it sends slow work through Cached. All members may be called from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// A line of a source file; line 0 means the file as a whole.
struct Place {
  std::filesystem::path file;
  int line = 0;

  std::string ToString() const;
};

// Thrown to give up on one source. Context::Try and Context::ForEach record it and carry on with the next.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, std::string_view message);
};

// SVG text in the format of assets/art, made by another step.
struct GeneratedSheet {
  Place origin;
  std::string text;
};

class Context {
 public:
  Context(std::filesystem::path assets, std::filesystem::path package, std::filesystem::path cache);

  const std::filesystem::path& Assets() const { return m_Assets; }
  const std::filesystem::path& Package() const { return m_Package; }
  // The files with that extension (".svg") at any depth below assets/`folder`, sorted. The folder may be absent.
  std::vector<std::filesystem::path> Sources(std::string_view folder, std::string_view extension) const;
  // A source's path below assets/`folder` without its extension, such as "UI/Mail_Win".
  std::string NameOf(const std::filesystem::path& source, std::string_view folder) const;
  static std::string Read(const std::filesystem::path& file);

  // Puts a file in the package, touching the disk only if it differs. What no step writes is removed at the end.
  void Write(std::string_view path, std::string_view bytes);
  // The result of `make`, remembered across runs. `key` holds all that the result depends on, including a version
  // to raise when the code of `make` changes.
  std::string Cached(std::string_view key, const std::function<std::string()>& make) const;

  void Error(const Place& place, std::string_view message);
  // Runs `work`, recording what it throws; an exception other than SourceError is blamed on `place`.
  void Try(const Place& place, const std::function<void()>& work);
  // Runs work(0) to work(count - 1) on all cores, recording what they throw.
  void ForEach(size_t count, const std::function<void(size_t)>& work);

  // Names that one step defines and others refer to, by kind: "picture", "text", "rig", "sound", "layout".
  // Defining one twice is an error, and so is requiring one that no step has defined by the end.
  void Define(std::string_view kind, std::string_view name, const Place& place);
  void Require(std::string_view kind, std::string_view name, const Place& place);
  bool IsDefined(std::string_view kind, std::string_view name) const;

  // For steps that run before the pictures are packed. The sheet may <use> any picture of assets/art.
  void AddSheet(GeneratedSheet sheet);
  const std::vector<GeneratedSheet>& Sheets() const { return m_Sheets; }

  const std::vector<std::string>& Errors() const { return m_Errors; }
  // Checks the references and, if all is well, removes stale files. Returns the errors, each as "file:line: what".
  std::vector<std::string> Finish();

 private:
  using Name = std::pair<std::string, std::string>;

  void Record(std::string error);
  void RemoveStaleFiles() const;

  std::filesystem::path m_Assets;
  std::filesystem::path m_Package;
  std::filesystem::path m_Cache;

  mutable std::mutex m_Mutex;
  std::set<std::string> m_Written;
  std::map<Name, Place> m_Defined;
  std::vector<std::pair<Name, Place>> m_Required;
  std::vector<GeneratedSheet> m_Sheets;
  std::vector<std::string> m_Errors;
};

}  // namespace pack
