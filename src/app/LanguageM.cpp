/*
 * Fetches texts together with the font they need, and maps the device's language to a code.
 */
#include "app/LanguageM.h"

#include "engine/platform/Device.h"
#include "player/PlayerMgr.h"

std::string LanguageM::GetTextValueAndChangeFont(engine::Label* label, std::string_view key) {
  // Without a label only the font is skipped; the text is still returned.
  if (label) PlayerMgr::ChangeUIFont(*label);
  return GetTextValue(key);
}

std::string LanguageM::DeviceCode() {
  using enum engine::SystemLanguage;
  constexpr std::pair<engine::SystemLanguage, const char*> kCodes[] = {
      {Korean, "ko"}, {English, "en"},   {Japanese, "ja"},   {Chinese, "zh-CHT"}, {ChineseTraditional, "zh-CHT"},
      {French, "fr"}, {German, "de-DE"}, {Russian, "ru-RU"}, {Thai, "th-TH"},     {Indonesian, "id-ID"}};
  for (const auto& [language, code] : kCodes) {
    if (language == engine::Device::Language()) return code;
  }
  // Reached by a language that the table lacks, such as Spanish.
  return "zh-CHS";
}
