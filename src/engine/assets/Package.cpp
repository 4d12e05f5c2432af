/*
 * Finds, reads and lists packed files below one root folder, which is located on first use and
 * then kept. A caller's path is normalised and checked first; a refused one turns into an empty
 * path, which then counts as an absent file.
 */
#include "engine/assets/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/Faults.h"
#include "base/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path Locate() {
  const fs::path folder = Files::PackageFolder();
  if (fs::is_directory(folder)) return folder;
  throw std::runtime_error(fmt::format("the game's assets are missing: {} is not a folder", folder.string()));
}

// Some paths are made of names that came from the server, so none may lead out of the package.
fs::path FileOf(std::string_view path) {
  // Normalising first folds the inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  return Package::Root() / relative;
}

}  // namespace

const fs::path& Package::Root() {
  // Threads that race here initialise it once; if Locate throws, it stays unset and the next call
  // tries again.
  static const fs::path root = Locate();
  return root;
}

bool Package::Has(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(FileOf(path), error);
}

std::optional<std::string> Package::Find(std::string_view path) {
  return Has(path) ? Files::Read(FileOf(path)) : std::nullopt;
}

std::string Package::Read(std::string_view path) {
  if (auto bytes = Find(path)) return std::move(*bytes);
  ReportMissing("file", path);
  return {};
}

std::vector<std::string> Package::List(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code absent;
  // With the error code, an absent folder gives an empty list instead of a throw.
  for (const auto& entry : fs::recursive_directory_iterator(FileOf(folder), absent)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Root()).generic_string());
  }
  std::ranges::sort(paths);
  return paths;
}

void Package::ReportMissing(std::string_view kind, std::string_view name) {
  Faults::Report(fmt::format("missing {} \"{}\"", kind, name));
}

}  // namespace engine
