// The packed assets: a folder that the build makes from assets/. Paths are relative to it and joined by '/'.
// All but Read and ReportMissing are safe from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Package {
 public:
  // The folder named by VEDAN_PACKAGE, else "package" beside the program's folder, else "share/vedan" there.
  // Throws when there is none.
  static const std::filesystem::path& Root();

  static bool Has(std::string_view path);
  // The file's text or bytes, or nothing when it is absent.
  static std::optional<std::string> Find(std::string_view path);
  // Like Find, but an absent file is reported as missing and reads as empty.
  static std::string Read(std::string_view path);
  // The paths of all files below the folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

  // Reports a fault: an asset of that kind ("picture", "rig") was asked for and does not exist.
  static void ReportMissing(std::string_view kind, std::string_view name);
};

}  // namespace engine
