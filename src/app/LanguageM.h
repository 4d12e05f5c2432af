#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/platform/Texts.h"

namespace engine {
class Label;
}  // namespace engine

// How the game looks up the texts that the player reads.
class LanguageM {
 public:
  static std::string GetTextValue(std::string_view key) { return engine::Localized(key); }
  // The same, giving the label that will show it the font of the current language first, if there is one.
  static std::string GetTextValueAndChangeFont(engine::Label* label, std::string_view key);

  // The key's text with "{0}", "{1}", ... filled in.
  template <class... Arguments>
  static std::string Format(std::string_view key, const Arguments&... arguments) {
    return ::Format(GetTextValue(key), arguments...);
  }

  // The code of the device's language.
  static std::string DeviceCode();
};
