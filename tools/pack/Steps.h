// The steps of the packer. Each turns one folder of assets/ into files of the package.
#pragma once

namespace pack {

class Context;

void PackFont(Context& context);
void PackIcon(Context& context);
void PackRigs(Context& context);
void PackPictures(Context& context);
void PackLayouts(Context& context);
void PackSounds(Context& context);
void PackTexts(Context& context);
void PackTables(Context& context);

// Runs every step; the errors are left in the context.
void PackAll(Context& context);

}  // namespace pack
