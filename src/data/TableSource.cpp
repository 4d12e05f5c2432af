#include "data/TableSource.h"

#include "base/Files.h"

TableSource FolderTableSource(std::string folder) {
  return
      [root = std::filesystem::path(std::move(folder))](const std::string& asset) { return Files::Read(root / asset); };
}

TableSource DefaultTableSource() {
  return FolderTableSource(Files::PackageFolder());
}
