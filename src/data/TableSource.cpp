/*
 * Reads packaged assets from a folder and compares each one's SHA-256 with the digest listed in
 * the package's manifest. Manifest writes that list, and PackedDigests reads it back on the first
 * check and keeps it for the later ones. A missing asset gives nothing, while one that is unlisted
 * or differs throws TableRefused.
 */
#include "data/TableSource.h"

#include <memory>
#include <mutex>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/Cryptography.h"

namespace {

// Read once, on the first asset that is asked for, since the package may be put in place after the source is made.
class PackedDigests {
 public:
  explicit PackedDigests(std::filesystem::path root) : m_Root(std::move(root)) {}

  void Check(const std::string& asset, const std::string& bytes) {
    // call_once lets several threads ask at the same time: one reads the manifest, the others wait
    // until the map is filled.
    std::call_once(m_Once, [this] { Read(); });
    const auto found = m_Digests.find(asset);
    if (found == m_Digests.end()) {
      // m_Trouble is set only when the manifest itself could not be read, and then it explains
      // every refusal better than the missing entry does.
      throw TableRefused(m_Trouble.empty() ? Format("{0} has no digest in the package, so it is refused", asset)
                                           : m_Trouble);
    }
    if (found->second != Cryptography::Sha256Hex(bytes))
      throw TableRefused(Format("{0} differs from the table that was packed, so it is refused", asset));
  }

 private:
  void Read() {
    const std::optional<std::string> manifest = Files::Read(m_Root / TableDigests::Asset);
    if (!manifest) {
      m_Trouble = Format("the package has no {0}, so none of its tables can be trusted", TableDigests::Asset);
      return;
    }
    for (const std::string& line : Text::Split(*manifest, '\n')) {
      const std::vector<std::string> words = Text::Words(line);
      // A line that is not exactly two words is skipped, so its asset counts as unlisted.
      if (words.size() == 2) m_Digests[words[0]] = words[1];
    }
  }

  std::filesystem::path m_Root;
  std::once_flag m_Once;
  std::map<std::string, std::string> m_Digests;
  std::string m_Trouble;
};

}  // namespace

std::string TableDigests::Manifest(const std::map<std::string, std::string>& assets) {
  std::string manifest;
  // The map yields assets in name order, so the same assets give the same text. Read splits on
  // spaces, so a name must not contain one.
  for (const auto& [asset, bytes] : assets) manifest += Format("{0} {1}\n", asset, Cryptography::Sha256Hex(bytes));
  return manifest;
}

TableSource FolderTableSource(std::string folder) {
  // Shared because std::function must be copyable and a once_flag is not; copies of the source use
  // one set of digests. This copies `folder` before the next line moves it.
  auto digests = std::make_shared<PackedDigests>(folder);
  return [root = std::filesystem::path(std::move(folder)), digests](const std::string& asset) {
    std::optional<std::string> bytes = Files::Read(root / asset);
    if (bytes) digests->Check(asset, *bytes);
    return bytes;
  };
}

TableSource DefaultTableSource() {
  return FolderTableSource(Files::PackageFolder());
}
