// Packs assets/sound: each effect and tune becomes Sound/NAME.ogg.
#include "pack/Context.h"
#include "pack/Steps.h"
#include "pack/sound/Vorbis.h"

namespace pack {

void PackSounds(Context& context) {
  const std::vector<sound::Clip> clips = sound::ReadScore(context, context.Sources("sound", ".sound"));
  context.ForEach(clips.size(), [&](size_t index) {
    const sound::Clip& clip = clips[index];
    const auto make = [&] { return sound::EncodeVorbis(sound::Render(clip)); };
    // `make` runs only when the cache has no result for this key, so an unchanged recipe is not
    // rendered again. A new prefix makes every clip anew.
    context.Write("Sound/" + clip.name + ".ogg", context.Cached("sound 1\n" + clip.recipe, make));
  });
}

}  // namespace pack
