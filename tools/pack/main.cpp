/*
 * Runs the packer from the command line, either for a whole assets folder or for a contact sheet
 * of one file. The context gathers errors on the way, and Report prints them and turns them into
 * the exit code. Other arguments get the usage text and a failure.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "pack/Context.h"
#include "pack/Steps.h"
#include "pack/pictures/Pictures.h"

namespace {

constexpr std::string_view kUsage = R"(Usage:
  vedan-pack ASSETS PACKAGE                     pack the sources into the folder PACKAGE
  vedan-pack --sheet ASSETS FILE.svg SHEET.png  draw the pictures of one file side by side

Slow results are kept in the folder named by VEDAN_PACK_CACHE, by default vedan-pack in the user's cache folder.
)";

// The first variable that is set decides. The packer's own is taken as it stands, the other two
// get a subfolder, and without any of them the cache lands in the working directory.
std::filesystem::path CacheFolder() {
  if (const char* folder = std::getenv("VEDAN_PACK_CACHE")) return folder;
  if (const char* folder = std::getenv("XDG_CACHE_HOME")) return std::filesystem::path(folder) / "vedan-pack";
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".cache" / "vedan-pack";
  return "pack-cache";
}

int Report(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "--sheet") {
    // The sheet goes to a path of its own, so no package folder is given.
    pack::Context context(arguments[1], {}, CacheFolder());
    pack::WriteContactSheet(context, arguments[2], arguments[3]);
    return Report(context.Errors());
  }
  if (arguments.size() == 2 && std::filesystem::is_directory(arguments[0])) {
    pack::Context context(arguments[0], arguments[1], CacheFolder());
    pack::PackAll(context);
    return Report(context.Finish());
  }
  fmt::print(stderr, "{}", kUsage);
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  return Report({error.what()});
}
