/*
 * Reads and writes whole files and finds the folders that the program works with. Reading answers
 * failure with an empty optional, while a failed write throws. New bytes go to a draft beside the
 * target, which takes the target's name only once it is complete. Folders are looked up in the
 * environment first and then worked out from the home folder or the executable's place.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "base/Format.h"
#include "base/Random.h"

namespace fs = std::filesystem;

namespace Files {

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // An empty file passes with zero bytes; one that has shrunk since its size was taken fails here.
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The draft lies in the target's own folder because a rename cannot cross file systems; the
  // random number keeps two writers off the same draft.
  const fs::path draft = Format("{0}.{1}.tmp", file.string(), Random::FreshSeed());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk may show only now; the test has to follow it.
  stream.close();
  if (!stream) {
    // Taken before the removal, which may change errno.
    const std::string reason = std::strerror(errno);
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw std::runtime_error(Format("cannot write {0}: {1}", file.string(), reason));
  }
  fs::rename(draft, file);
}

fs::path ExecutableFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DataFolder() {
  // A relative path is passed over, just as an empty one is.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::filesystem::path(data) / "vedan";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/vedan";
  throw std::runtime_error("There is no folder for the game's data: set HOME or XDG_DATA_HOME");
}

std::filesystem::path PackageFolder() {
  if (const char* named = std::getenv("VEDAN_PACKAGE")) return named;
  // A program at /opt/game/bin/run has the prefix /opt/game.
  const std::filesystem::path prefix = ExecutableFolder().parent_path();
  return std::filesystem::is_directory(prefix / "package") ? prefix / "package" : prefix / "share/vedan";
}

TemporaryFolder::TemporaryFolder() {
  std::string path = fs::temp_directory_path() / "vedan-XXXXXX";
  // mkdtemp fills in the six X in place, so the path is final only after it.
  if (!mkdtemp(path.data())) throw std::runtime_error(Format("cannot make {0}: {1}", path, std::strerror(errno)));
  m_Path = path;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(m_Path, ignored);
}

}  // namespace Files
