#include "pack/Steps.h"

#include "pack/Context.h"

namespace pack {

void PackFont(Context& context) {
  const std::filesystem::path installed = "/usr/share/fonts/truetype/nanum";
  context.Write("fonts/main.ttf", Context::Read(installed / "NanumSquareRoundB.ttf"));
  context.Write("fonts/fallback.ttf", Context::Read(installed / "NanumBarunGothicBold.ttf"));
}

void PackAll(Context& context) {
  // Pictures come after the steps that hand them sheets, and before layouts, which need their sizes.
  constexpr void (*kSteps[])(Context&) = {
      PackFont, PackTexts, PackTables, PackSounds, PackRigs, PackPictures, PackLayouts,
  };
  for (const auto step : kSteps) context.Try({context.Assets()}, [&] { step(context); });
}

}  // namespace pack
