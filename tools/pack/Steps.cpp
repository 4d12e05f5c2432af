#include "pack/Steps.h"

#include "pack/Context.h"
#include "pack/pictures/Raster.h"

namespace pack {
namespace {

constexpr int kIconSize = 128;

}  // namespace

void PackFont(Context& context) {
  const std::filesystem::path nanum = "/usr/share/fonts/truetype/nanum";
  context.Write("fonts/main.ttf", Context::Read(nanum / "NanumSquareRoundB.ttf"));
  context.Write("fonts/fallback.ttf", Context::Read(nanum / "NanumBarunGothicBold.ttf"));
  // Kana and kanji, for players who choose Japanese.
  context.Write("fonts/japanese.ttf", Context::Read("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"));
}

// The window's icon is the desktop entry's picture, whose drawing keeps its strokes' style on the <svg> element.
void PackIcon(Context& context) {
  const std::string svg = Context::Read(context.Assets() / "../packaging/vedan.svg");
  const size_t open = svg.find("<svg");
  const size_t attributes = svg.find(' ', open);
  const size_t inside = svg.find('>', open);
  const size_t close = svg.rfind("</svg>");
  if (open == std::string::npos || inside == std::string::npos || close == std::string::npos || close < inside) {
    throw std::runtime_error("packaging/vedan.svg is no SVG picture");
  }
  const std::string group =
      "<g" + svg.substr(attributes, inside - attributes) + ">" + svg.substr(inside + 1, close - inside - 1) + "</g>";
  context.Write("icon.png", RenderPng(group, {0, 0, kIconSize, kIconSize}, 1));
}

void PackAll(Context& context) {
  // Pictures come after the steps that hand them sheets, and before layouts, which need their sizes.
  constexpr void (*kSteps[])(Context&) = {
      PackFont, PackIcon, PackTexts, PackTables, PackSounds, PackRigs, PackPictures, PackLayouts,
  };
  for (const auto step : kSteps) context.Try({context.Assets()}, [&] { step(context); });
}

}  // namespace pack
