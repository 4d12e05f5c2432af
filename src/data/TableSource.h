// Where the packaged tables come from.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Gives the bytes of an asset such as "DataBase/Hero", or nothing when there is no such asset.
using TableSource = std::function<std::optional<std::string>(const std::string& asset)>;

// The assets of the package in `folder`.
TableSource FolderTableSource(std::string folder);

// The assets of the package that came with the program.
TableSource DefaultTableSource();
