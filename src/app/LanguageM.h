#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Texts.h"

// How the game looks up the texts that the player reads. One font serves every language, so no label has to change.
class LanguageM {
 public:
  static std::string GetTextValue(std::string_view key) { return engine::Localized(key); }
};
