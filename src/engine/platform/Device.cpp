/*
 * Answers questions about the machine from environment variables, system files, system calls and
 * SDL, and hands web links to the desktop. The pinned language, the clipboard text and the last
 * link are plain shared variables without a lock. The latter two are stored with or without a
 * desktop, so a run without a window can read back what it set.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/Desktop.h"

namespace engine::Device {
namespace {

std::optional<SystemLanguage> pinnedLanguage;
std::string ownClipboard;  // stands in for the desktop's when there is none
std::string lastLink;

}  // namespace

// The first variable that is set and not empty decides, even when its language is not recognised:
// LC_ALL=xx with LANG=de_DE gives Unknown, not German.
SystemLanguage Language() {
  if (pinnedLanguage) return *pinnedLanguage;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

void PinLanguage(SystemLanguage language) {
  pinnedLanguage = language;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // Drops territory, encoding and modifier, so "de_DE.UTF-8" gives "de" and "C.UTF-8" gives "C".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "C" || code == "POSIX") return English;
  // Only the territory tells the scripts apart, so the whole locale is tested before the list is
  // searched; a bare "zh" falls through to plain Chinese.
  if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG")) return ChineseSimplified;
  if (locale.starts_with("zh_")) return ChineseTraditional;
  if (code == "nb" || code == "nn") return Norwegian;
  if (code == "hr" || code == "bs") return SerboCroatian;

  // In the order of the enumeration.
  const std::vector<std::string> codes = Text::Words(
      "af ar eu be bg ca zh cs da nl en et fo fi fr de el he hu is id it ja ko lv lt no pl pt ro ru sr sk sl es sv th "
      "tr uk vi");
  // The position becomes the enumerator, so both orders must match: "af" at 0 is Afrikaans, "de"
  // at 15 is German.
  const auto found = std::ranges::find(codes, code);
  return found == codes.end() ? Unknown : static_cast<SystemLanguage>(found - codes.begin());
}

std::string Model() {
  return std::string(Text::Trim(Files::Read("/sys/class/dmi/id/product_name").value_or("PC")));
}

std::string SystemVersion() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.release);
}

bool IsReachable() {
  ifaddrs* interfaces = nullptr;
  // Where the system will not tell, let the connection find out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) up |= (entry->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return up;
}

std::string Clipboard() {
  if (!Desktop::IsPresent()) return ownClipboard;
  // SDL gives the caller ownership of this text, which must go back through SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard(std::string_view text) {
  ownClipboard = text;
  if (Desktop::IsPresent()) SDL_SetClipboardText(ownClipboard.c_str());
}

void OpenLink(std::string_view address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    return Logger::Error(fmt::format("Not opening \"{}\", which is no web address", address));
  }
  lastLink = address;
  if (Desktop::IsPresent()) Desktop::Launch({"xdg-open", lastLink});
}

const std::string& LastLink() {
  return lastLink;
}

std::string PercentEncode(std::string_view value) {
  std::string encoded;
  for (const unsigned char byte : value) {
    // Bytes are escaped one by one, so a space becomes "%20" and a two-byte "é" becomes "%C3%A9".
    const bool plain = byte < 0x80 && (SDL_isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~');
    encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace engine::Device
