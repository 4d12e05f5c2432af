/*
 * Looks up texts by key in one of two tables and tells handlers when the language code changes.
 * Localized goes through FindText, which picks the table anew at each call, so a new code takes
 * effect at the next lookup. The code and the handler list are shared by all functions here.
 */
#include "engine/platform/Texts.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/Faults.h"
#include "base/Text.h"
#include "engine/assets/Package.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string language = "en";
std::vector<Action> handlers;

// Keys and texts alternate, each ended by a zero byte.
Table LoadTable(std::string_view path) {
  const std::vector<std::string> pieces = Text::Split(Package::Read(path), '\0');
  Table table;
  // An odd piece at the end, such as an empty one after the last zero byte, has no partner and is
  // skipped. When a key occurs twice, emplace keeps the first text.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) table.emplace(pieces[i], pieces[i + 1]);
  return table;
}

const Table& CurrentTable() {
  // Both tables are read at the first lookup, whichever language is set, and are kept until the
  // program ends.
  static const Table english = LoadTable("Text/en");
  static const Table korean = LoadTable("Text/ko");
  return language == "ko" ? korean : english;
}

}  // namespace

std::string Localized(std::string_view key) {
  if (const std::string* text = FindText(key)) return *text;
  if (!key.empty()) Package::ReportMissing("text", key);
  return std::string(key);
}

const std::string* FindText(std::string_view key) {
  const Table& table = CurrentTable();
  const auto found = table.find(key);
  // This points into a table that never changes, so it survives a change of language but keeps
  // showing the old one.
  return found == table.end() ? nullptr : &found->second;
}

const std::string& Language() {
  return language;
}

void SetLanguage(std::string_view code) {
  if (code == language) return;
  // Set before the handlers run, so that the texts they look up are already in the new language.
  language = code;
  // A handler may add others.
  for (const Action& handler : std::vector(handlers)) Faults::Guard("language change", handler);
}

void OnLanguageChange(Action handler) {
  // Expired handlers are removed here, when another is added, and not when the language changes.
  std::erase_if(handlers, std::mem_fn(&Action::IsExpired));
  if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(std::move(handler));
}

}  // namespace engine
