// Where the packaged tables come from.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

// Gives the bytes of an asset such as "DataBase/Hero", or nothing when there is no such asset. Throws TableRefused
// for one that is not as it was packed.
using TableSource = std::function<std::optional<std::string>(const std::string& asset)>;

class TableRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The package lists the SHA-256 of each table as it was packed, one "ASSET DIGEST" to a line, so that a table changed
// by as much as one byte is refused rather than read with wrong values: the cipher notices no such change.
namespace TableDigests {

inline const std::string Asset = "DataBase/Digests";

// The list of these assets, by name.
std::string Manifest(const std::map<std::string, std::string>& assets);

}  // namespace TableDigests

// The assets of the package in `folder`, each checked against the package's digests.
TableSource FolderTableSource(std::string folder);

// The assets of the package that came with the program.
TableSource DefaultTableSource();
