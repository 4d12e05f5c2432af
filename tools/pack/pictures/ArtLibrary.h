// All the SVG sources, and the means to cut one picture out of them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "pack/pictures/ArtFile.h"

namespace pack {

class ArtLibrary {
 public:
  // Loads assets/art and the generated sheets. A file with an error is recorded in the context and left out.
  explicit ArtLibrary(Context& context);

  const std::vector<ArtFile::Element>& Pictures() const { return m_Pictures; }

  // What an id means in that file: its own or a shared element, or else any file's picture.
  ArtFile::Element Resolve(const ArtFile& from, std::string_view id) const;

  // The content of an SVG document that holds the picture, what it refers to, and nothing else. It therefore changes
  // only when the picture's look may have, which makes it the key of the cache. Throws SourceError.
  std::string Extract(const ArtFile::Element& picture) const;

 private:
  const ArtFile* SharedFor(const std::filesystem::path& folder) const;
  void Add(const Place& origin, std::string text, const std::filesystem::path& folder);

  std::deque<ArtFile> m_Files;
  std::map<std::filesystem::path, const ArtFile*> m_SharedByFolder;
  std::vector<ArtFile::Element> m_Pictures;
  std::map<std::string, ArtFile::Element, std::less<>> m_PicturesByName;
};

}  // namespace pack
