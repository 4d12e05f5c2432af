// Rasterises the pictures of assets/art. The package holds each as pictures/NAME.png, and their measures in
// pictures/index.tsv; the game gathers the ones it shows into an atlas as it runs.
#pragma once

#include <filesystem>

namespace pack {

class Context;

// Draws the pictures of one source side by side with their names, for artists. Errors are left in the context.
void WriteContactSheet(Context& context, const std::filesystem::path& source, const std::filesystem::path& sheet);

}  // namespace pack
