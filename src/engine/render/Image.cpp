/*
 * Reads the package's picture index into a map once and turns PNG files into guarded bitmaps.
 * Prefetch claims names under a lock and hands them to a ReadAhead task, which fills one promise
 * per name. Prepare takes the matching future out, waits for it, and decodes the file itself when
 * there is none. Find's map does not change after it is built, so both threads may read it.
 */
#include "engine/render/Image.h"

#include <array>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/assets/Package.h"
#include "engine/assets/ReadAhead.h"

namespace engine {

namespace {

using Catalogue = std::map<std::string, Image, std::less<>>;

// A line of the index is the name, a tab, and then the size, pivot, borders and density.
Catalogue ReadCatalogue() {
  Catalogue images;
  std::istringstream in(Package::Read("pictures/index.tsv"));
  // Skipping white space first takes the line break that the previous line's numbers left. Numbers
  // that do not parse leave the stream failed, so that line is not stored and the reading ends
  // there.
  for (Image image; std::getline(in >> std::ws, image.Name, '\t');) {
    Borders& border = image.Border;
    in >> image.Size.x >> image.Size.y >> image.Pivot.x >> image.Pivot.y;
    in >> border.left >> border.top >> border.right >> border.bottom >> image.Density;
    // Counts from 1, which leaves 0 to White. For a name that comes twice, the first line wins.
    image.Id = Count(images) + 1;
    if (in) images.emplace(image.Name, image);
  }
  return images;
}

std::optional<Bitmap> Decode(const std::string& name) {
  return Bitmap::FromPng(Package::Find("pictures/" + name + ".png").value_or(""));
}

PreparedPixels PrepareFrom(std::optional<Bitmap> pixels, int halvings) {
  if (!pixels) return {};
  // Measured before halving and guarding: a picture 5 pixels wide, halved once, covers 2.5.
  const Vec2 size = Vec2{float(pixels->Width()), float(pixels->Height())} / float(1 << halvings);
  for (int i = 0; i < halvings; ++i) pixels = pixels->Halved();
  return {pixels->Guarded(), size};
}

using BothSizes = std::array<PreparedPixels, 2>;

// The index in the array is the number of halvings. The whole size works on a copy, since the half
// size then takes the pixels.
BothSizes PrepareBothSizes(const std::string& name) {
  if (!Image::Find(name)) return {};
  std::optional<Bitmap> pixels = Decode(name);
  PreparedPixels whole = PrepareFrom(pixels, 0);
  return {std::move(whole), PrepareFrom(std::move(pixels), 1)};
}

struct Prefetched {
  std::mutex lock;
  // Nothing for those that the end of the run left undone.
  std::map<std::string, std::future<std::optional<BothSizes>>, std::less<>> pictures;
} prefetched;

}  // namespace

void Image::Prefetch(const std::vector<std::string>& names) {
  const std::lock_guard hold(prefetched.lock);
  std::vector<std::string> wanted;
  std::vector<std::promise<std::optional<BothSizes>>> ready;
  for (const std::string& name : names) {
    // Also skips a name given twice in this call, as each is entered at once. Thus ready[i]
    // belongs to wanted[i].
    if (prefetched.pictures.contains(name)) continue;
    wanted.push_back(name);
    prefetched.pictures.emplace(name, ready.emplace_back().get_future());
  }
  // The list of pictures is read there too, the first thread to ask making it as the others wait.
  ReadAhead::Start([wanted, ready = std::move(ready)]() mutable {
    for (size_t i = 0; i < wanted.size(); ++i) {
      try {
        if (ReadAhead::Stopping()) {
          // Each promise must be answered, even at the end of the run, or a waiting Prepare would
          // fail on a broken one.
          ready[i].set_value(std::nullopt);
        } else {
          ready[i].set_value(PrepareBothSizes(wanted[i]));
        }
      } catch (...) {
        ready[i].set_exception(std::current_exception());
      }
    }
  });
}

PreparedPixels Image::Prepare(int halvings) const {
  std::optional<std::future<std::optional<BothSizes>>> both;
  {
    // Held for the lookup alone, so that waiting for one picture does not hold up the others.
    const std::lock_guard hold(prefetched.lock);
    if (const auto found = prefetched.pictures.find(Name); found != prefetched.pictures.end()) {
      both = std::move(found->second);
      prefetched.pictures.erase(found);
    }
  }
  // A future yields its value once, so a second call for the same name decodes the file again, as
  // do two or more halvings.
  if (std::optional<BothSizes> sizes = both ? both->get() : std::nullopt; sizes && halvings < Count(*sizes)) {
    return std::move((*sizes)[halvings]);
  }
  return PrepareFrom(Decode(Name), halvings);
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
