#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/platform/Texts.h"

// How the game looks up the texts that the player reads. One font serves every language, so no label has to change.
class LanguageM {
 public:
  static std::string GetTextValue(std::string_view key) { return engine::Localized(key); }

  // The key's text with "{0}", "{1}", ... filled in.
  template <class... Arguments>
  static std::string Format(std::string_view key, const Arguments&... arguments) {
    return ::Format(GetTextValue(key), arguments...);
  }

  // The code of the device's language.
  static std::string DeviceCode();
};
