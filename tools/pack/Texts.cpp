// Packs assets/text into one table for each language. docs/texts.md has the format.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "pack/Context.h"
#include "pack/Steps.h"

namespace pack {
namespace {

struct Entry {
  std::string key;
  std::string english;
  std::string korean;
};

// The two strings pair up by position: s is second in kWritten and the space is second in kMeant,
// so `a\sb` becomes "a b".
std::string Unescape(std::string_view cell, const Place& place) {
  constexpr std::string_view kWritten = "ns|#\\";
  constexpr std::string_view kMeant = "\n |#\\";
  std::string text;
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      text += cell[i];
      continue;
    }
    const size_t escape = ++i < cell.size() ? kWritten.find(cell[i]) : kWritten.npos;
    if (escape == kWritten.npos) throw SourceError(place, R"(a backslash must be followed by n, s, |, # or \)");
    text += kMeant[escape];
  }
  return text;
}

// Splits before unescaping, so an escaped bar stays in its cell, and trims before unescaping, so
// \s can keep a space at the edge: `a\s | b` gives "a " and "b".
std::vector<std::string> Cells(std::string_view line, const Place& place) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '|') {
      cells.push_back(Unescape(Text::Trim(line.substr(start, i - start)), place));
      start = i + 1;
    }
    // Steps over the escaped character: the bar in `\|` does not split, but the one in `\\|` does.
    if (line[i] == '\\') ++i;
  }
  cells.push_back(Unescape(Text::Trim(line.substr(start)), place));
  return cells;
}

bool HasHangul(std::string_view text) {
  return std::ranges::any_of(Text::Decode(text), [](char32_t letter) { return letter >= U'가' && letter <= U'힣'; });
}

// Finds braces around digits: "{0} of {12} {x}" gives {0} and {12}. The views point into `text`,
// which must outlive them. In a set, order and repeats do not count, so a translation may move or
// repeat a placeholder.
std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find_first_not_of("0123456789", open + 1);
    if (close != text.npos && close > open + 1 && text[close] == '}') found.insert(text.substr(open, close + 1 - open));
  }
  return found;
}

Entry ReadEntry(std::string_view line, const Place& place) {
  // PackTexts ends each key and text with a NUL, so one inside the line would shift the table.
  if (Text::Decode(line).find_first_of(std::u32string{0, 0xFFFD}) != std::u32string::npos) {
    throw SourceError(place, "the line is not UTF-8 text");
  }
  std::vector<std::string> cells = Cells(line, place);
  if (cells.size() > 3 || cells[0].empty()) throw SourceError(place, "expected \"key | English | Korean\"");
  cells.resize(3);
  // A key in Korean is its own Korean text: `저장 | Save` needs no third cell.
  if (cells[2].empty() && HasHangul(cells[0])) cells[2] = cells[0];

  const Entry entry{cells[0], cells[1], cells[2]};
  if (entry.english.empty()) throw SourceError(place, fmt::format("\"{}\" has no English text", entry.key));
  if (entry.korean.empty()) throw SourceError(place, fmt::format("\"{}\" has no Korean text", entry.key));
  if (Placeholders(entry.english) != Placeholders(entry.korean)) {
    throw SourceError(place, fmt::format("the two texts of \"{}\" have different placeholders", entry.key));
  }
  return entry;
}

}  // namespace

void PackTexts(Context& context) {
  std::string english;
  std::string korean;
  for (const auto& file : context.Sources("text", ".txt")) {
    Place place{file};
    for (const std::string& line : Text::Split(Context::Read(file), '\n')) {
      ++place.line;
      if (Text::Trim(line).empty() || line.starts_with('#')) continue;
      // Each line has its own Try, so a bad line does not hide the errors in the lines after it.
      context.Try(place, [&] {
        const Entry entry = ReadEntry(line, place);
        context.Define("text", entry.key, place);
        // The NUL is added as a char; the literal "\0" would add nothing.
        english += entry.key + '\0' + entry.english + '\0';
        korean += entry.key + '\0' + entry.korean + '\0';
      });
    }
  }
  context.Write("Text/en", english);
  context.Write("Text/ko", korean);
}

}  // namespace pack
