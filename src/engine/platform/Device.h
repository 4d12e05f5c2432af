// What the game asks of the device that it runs on.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The numbers go to the server at login.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

namespace Device {

// By LC_ALL, LC_MESSAGES or LANG, unless pinned. The C locale is English.
SystemLanguage Language();
void PinLanguage(SystemLanguage language);
SystemLanguage LanguageOfLocale(std::string_view locale);

std::string Model();
std::string SystemVersion();

// Whether any network interface is up. The loopback counts, since the server may be on this machine.
bool IsReachable();

std::string Clipboard();
void Clipboard(std::string_view text);

// Opens a web address in the browser; anything but http and https is refused.
void OpenLink(std::string_view address);
// For the tests: the address that was opened last.
const std::string& LastLink();
// Escapes a value for the query of an address.
std::string PercentEncode(std::string_view value);

}  // namespace Device
}  // namespace engine
