#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Makes the folders above the file and replaces it in one step, so that no reader sees half of it.
// Throws std::runtime_error, naming the file.
void Write(const std::filesystem::path& file, std::string_view bytes);

std::filesystem::path ExecutableFolder();

// Where the packed assets are: the folder named by VEDAN_PACKAGE, else "package" beside the program's folder, else
// "share/vedan" there. It may not exist.
std::filesystem::path PackageFolder();

// Where the game and its server keep what they save: $XDG_DATA_HOME/vedan, or ~/.local/share/vedan.
// Throws std::runtime_error when the environment names neither.
std::filesystem::path DataFolder();

// A new empty folder that is removed, with all in it, at the end of its scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace Files
