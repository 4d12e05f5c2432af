/*
 * Cuts each picture out of the SVG sources, settles its box, pivot, slice borders and density, and
 * renders it to a PNG by way of the context's cache. RasteriseAll does this for a list of pictures
 * and serves two callers: PackPictures writes the PNGs and an index of their measures, while
 * WriteContactSheet lays out the pictures of one source on a single sheet. The parsers throw plain
 * runtime errors, which RasteriseAll turns into errors at the picture's own node. A result without
 * PNG bytes counts as failed and is dropped before either caller sees it.
 */
#include "pack/pictures/Pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "pack/Steps.h"
#include "pack/pictures/ArtLibrary.h"
#include "pack/pictures/Raster.h"

namespace pack {

namespace {

// Stands in both cache keys below. Raise it when the drawing code changes its results, since the
// content alone would still match the old entries.
constexpr int kRasterVersion = 1;

struct Picture {
  std::string name;
  ViewBox box;
  std::array<double, 2> pivot{};  // in the coordinates of the box
  std::array<double, 4> slice{};  // left, top, right, bottom
  double density = 0;
  // Stays empty when rasterising failed, which is how RasteriseAll tells failures apart.
  std::string png;
};

// Demands exactly Count numbers parted by white space. For four, "1 2 3" fails while reading, and
// "1 2 3 4 5" fails because "5" is left over.
template <size_t Count>
std::array<double, Count> ParseNumbers(std::string_view text, std::string_view name) {
  std::istringstream in{std::string(text)};
  std::array<double, Count> numbers{};
  for (double& number : numbers) in >> number;
  if (std::string rest; !in || in >> rest) {
    throw std::runtime_error(fmt::format("needs {} number(s) as its {}, not \"{}\"", Count, name, text));
  }
  return numbers;
}

ViewBox ParseViewBox(std::string_view text) {
  const auto [x, y, width, height] = ParseNumbers<4>(text, "viewBox");
  if (width <= 0 || height <= 0) throw std::runtime_error("has an empty viewBox");
  return {x, y, width, height};
}

// A space selects the form with four numbers; "4" alone means 4 on all sides, and empty text means
// no borders. Opposite borders may meet but not overlap: in a box 10 wide, 5 and 5 pass, 6 and 6
// do not.
std::array<double, 4> ParseSlice(std::string_view text, const ViewBox& box) {
  std::array<double, 4> slice{};
  if (text.find(' ') != text.npos) {
    slice = ParseNumbers<4>(text, "slice");
  } else if (!text.empty()) {
    slice.fill(ParseNumbers<1>(text, "slice")[0]);
  }
  if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > box.width || slice[1] + slice[3] > box.height) {
    throw std::runtime_error("has slice borders that do not fit in it");
  }
  return slice;
}

// Measures the ink and adds one unit on each side: ink at (3, 4) of 10 by 8 gives "2 3 12 10". The
// cache holds text, so a fresh result and a stored one take the same way through ParseViewBox.
ViewBox FitViewBox(const Context& context, const std::string& content) {
  return ParseViewBox(context.Cached(fmt::format("ink {} {}", kRasterVersion, content), [&] {
    const ViewBox ink = MeasureInk(content);
    return fmt::format("{} {} {} {}", ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2);
  }));
}

Picture Rasterise(const Context& context, const ArtLibrary& library, const ArtFile::Element& source) {
  const auto setting = [&](const char* name) { return source.file->Setting(source.node, name); };
  const std::string content = library.Extract(source);
  const bool fitted = setting("viewBox") == "auto";

  Picture picture;
  picture.name = source.node.attribute("id").value();
  // The name becomes part of the output path, where ".." could lead out of the pictures folder.
  if (picture.name.find("..") != std::string::npos) throw std::runtime_error("has \"..\" in its name");
  const ViewBox box = picture.box = fitted ? FitViewBox(context, content) : ParseViewBox(setting("viewBox"));
  // Without a pivot setting, a fixed box uses its centre: "0 0 40 20" gives (20, 10). A fitted box
  // keeps (0, 0), the origin of the drawing, so the pivot does not move when the ink grows.
  if (!setting("pivot").empty()) {
    picture.pivot = ParseNumbers<2>(setting("pivot"), "pivot");
  } else if (!fitted) {
    picture.pivot = {box.x + box.width / 2, box.y + box.height / 2};
  }
  picture.slice = ParseSlice(setting("slice"), box);
  picture.density = setting("density").empty() ? 2 : ParseNumbers<1>(setting("density"), "density")[0];
  if (picture.density <= 0) throw std::runtime_error("needs a density above 0");

  // Holds the arguments of RenderPng. Pivot and slice are absent because they do not alter the
  // pixels, so changing them reuses the stored PNG.
  const std::string key = fmt::format("png {} {} {} {} {} {} {}", kRasterVersion, box.x, box.y, box.width, box.height,
                                      picture.density, content);
  picture.png = context.Cached(key, [&] { return RenderPng(content, box, picture.density); });
  return picture;
}

// Leaves out those that fail.
std::vector<Picture> RasteriseAll(Context& context, const ArtLibrary& library,
                                  const std::vector<ArtFile::Element>& sources) {
  // Sized beforehand so that each call fills its own slot, which keeps the order of the sources
  // whatever order the calls finish in.
  std::vector<Picture> pictures(sources.size());
  context.ForEach(sources.size(), [&](size_t index) {
    const auto& [file, node] = sources[index];
    try {
      pictures[index] = Rasterise(context, library, sources[index]);
    } catch (const SourceError&) {
      // Passed on as it is, so that the clause below does not wrap it in a second message.
      throw;
    } catch (const std::runtime_error& error) {
      file->Source().Fail(node, fmt::format("picture \"{}\": {}", node.attribute("id").value(), error.what()));
    }
  });
  std::erase_if(pictures, [](const Picture& picture) { return picture.png.empty(); });
  return pictures;
}

// The game's y points up, so the pivot is measured from the bottom left corner.
std::string IndexLine(const Picture& picture) {
  // With a box of "0 0 40 20" and a pivot of (20, 5), the index gets 20 and 15. Slice borders are
  // distances from the edges, so they need no turning.
  const ViewBox& box = picture.box;
  return fmt::format("{}\t{} {} {} {} {} {}\n", picture.name, box.width, box.height, picture.pivot[0] - box.x,
                     box.y + box.height - picture.pivot[1], fmt::join(picture.slice, " "), picture.density);
}

// Collects SVG for rows of pictures with their names beneath, then renders it in one go. Add must
// have been called for the pictures before Png is.
class ContactSheet {
 public:
  void Add(const Picture& picture) {
    const double longest = std::max(picture.box.width, picture.box.height);
    // Enlarges small pictures up to twice: a longest side of 64 or less doubles, 100 grows by
    // 1.28, and 128 or more stays. The second limit shrinks what is wider than the sheet less its
    // gaps, so 2920 units are halved to 1460.
    const double scale = std::min(std::clamp(128 / longest, 1.0, 2.0), (kWidth - 2 * kGap) / picture.box.width);
    const double width = picture.box.width * scale;
    const double height = picture.box.height * scale;
    // Allows about 7 units per byte of the name, so that a long name under a narrow picture does
    // not run into the next one.
    const double cell = std::max(width, 7.0 * static_cast<double>(picture.name.size()));
    if (m_X > kGap && m_X + cell > kWidth) {
      m_X = kGap;
      m_Y = m_Bottom;
    }
    const std::string place = fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", m_X, m_Y, width, height);
    m_Content += fmt::format(R"(<rect {0} fill="#4b4285"/><image {0} href="{1}"/>)", place, DataUrl(picture.png));
    m_Content += fmt::format(R"(<text x="{}" y="{}" font-size="12" fill="white"><![CDATA[{}]]></text>)", m_X,
                             m_Y + height + 14, picture.name);
    m_X += cell + kGap;
    // The tallest entry so far decides where the next row starts; the 18 units make room for the
    // name.
    m_Bottom = std::max(m_Bottom, m_Y + height + 18 + kGap);
  }

  std::string Png() const {
    const std::string ground = R"(<rect width="100%" height="100%" fill="#352c66"/>)";
    // A tall sheet is rendered at a lower density to stay within the raster's size limit: 8000
    // units give a density of 0.5 and 4000 pixels.
    return RenderPng(ground + m_Content, {0, 0, kWidth, m_Bottom}, std::min(1.0, 4000 / m_Bottom));
  }

 private:
  static constexpr double kWidth = 1480;
  static constexpr double kGap = 10;

  std::string m_Content;
  double m_X = kGap;
  double m_Y = kGap;
  // Both the top of the next row and the height of the finished sheet.
  double m_Bottom = kGap;
};

}  // namespace

// Names are defined before anything is drawn, hence also those of pictures that then fail. The
// index lists only the pictures whose PNG is written.
void PackPictures(Context& context) {
  const ArtLibrary library(context);
  for (const auto& [file, node] : library.Pictures()) {
    context.Define("picture", node.attribute("id").value(), file->Source().PlaceOf(node));
  }
  std::string index;
  for (const Picture& picture : RasteriseAll(context, library, library.Pictures())) {
    context.Write(fmt::format("pictures/{}.png", picture.name), picture.png);
    index += IndexLine(picture);
  }
  context.Write("pictures/index.tsv", index);
}

// Loads the whole library even for one source, since its pictures may refer to elements in other
// files. The source is matched as a file on disk, so another spelling of its path works too.
void WriteContactSheet(Context& context, const std::filesystem::path& source, const std::filesystem::path& sheet) {
  const ArtLibrary library(context);
  auto sources = library.Pictures();
  std::erase_if(sources,
                [&](const auto& picture) { return !std::filesystem::equivalent(picture.file->Path(), source); });
  if (sources.empty()) return context.Error({source}, "has no pictures, or is not below the art folder");

  ContactSheet contactSheet;
  for (const Picture& picture : RasteriseAll(context, library, sources)) contactSheet.Add(picture);
  if (!(std::ofstream(sheet, std::ios::binary) << contactSheet.Png())) context.Error({sheet}, "cannot be written");
}

}  // namespace pack
