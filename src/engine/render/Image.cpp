#include "engine/render/Image.h"

#include <map>
#include <sstream>

#include "engine/assets/Package.h"

namespace engine {

namespace {

using Catalogue = std::map<std::string, Image, std::less<>>;

// A line of the index is the name, a tab, and then the size, pivot, borders and density.
Catalogue ReadCatalogue() {
  Catalogue images;
  std::istringstream in(Package::Read("pictures/index.tsv"));
  for (Image image; std::getline(in >> std::ws, image.Name, '\t');) {
    Borders& border = image.Border;
    in >> image.Size.x >> image.Size.y >> image.Pivot.x >> image.Pivot.y;
    in >> border.left >> border.top >> border.right >> border.bottom >> image.Density;
    image.Id = Count(images) + 1;
    if (in) images.emplace(image.Name, image);
  }
  return images;
}

}  // namespace

const Image* Image::Find(std::string_view name) {
  static const Catalogue images = ReadCatalogue();
  const auto found = images.find(name);
  return found == images.end() ? nullptr : &found->second;
}

const Image* Image::Get(std::string_view name) {
  const Image* image = Find(name);
  if (!image && !name.empty()) Package::ReportMissing("picture", name);
  return image;
}

const Image& Image::White() {
  static const Image white{.Size = {4, 4}, .Pivot = {2, 2}};
  return white;
}

}  // namespace engine
