#include "engine/render/Image.h"

#include <future>
#include <map>
#include <mutex>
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

std::optional<Bitmap> Decode(const std::string& name) {
  return Bitmap::FromPng(Package::Find("pictures/" + name + ".png").value_or(""));
}

struct Prefetched {
  std::mutex lock;
  std::map<std::string, std::future<std::optional<Bitmap>>, std::less<>> pictures;
} prefetched;

}  // namespace

void Image::Prefetch(std::initializer_list<std::string_view> names) {
  const std::lock_guard hold(prefetched.lock);
  for (const std::string_view name : names) {
    if (!Find(name) || prefetched.pictures.contains(name)) continue;
    prefetched.pictures.emplace(name, std::async(std::launch::async, Decode, std::string(name)));
  }
}

std::optional<Bitmap> Image::Pixels() const {
  std::unique_lock hold(prefetched.lock);
  const auto found = prefetched.pictures.find(Name);
  if (found == prefetched.pictures.end()) {
    hold.unlock();
    return Decode(Name);
  }
  std::future<std::optional<Bitmap>> pixels = std::move(found->second);
  prefetched.pictures.erase(found);
  hold.unlock();
  return pixels.get();
}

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
