// The texts that the player reads, by key, in the current language. docs/texts.md describes their sources.
#pragma once

#include <string>
#include <string_view>

#include "base/Action.h"

namespace engine {

// A key without a text is reported as missing, which fails a playtest, and stands for itself. No key gives no text.
std::string Localized(std::string_view key);
// Null for a key without a text.
const std::string* FindText(std::string_view key);

// The code last set, such as "ko" or "de-DE". Every code but "ko" shows English.
const std::string& Language();
// Calls the handlers, in the order in which they were added, unless the code is the current one.
void SetLanguage(std::string_view code);
// Bind the handler to a Tracked object: it is dropped when that is gone. Adding it again changes nothing.
void OnLanguageChange(Action handler);

}  // namespace engine
