/*
 * Parses numbers, cuts, joins and wraps text, and converts between UTF-8 and whole characters,
 * independently of the locale. Most functions work on bytes, which suits UTF-8 because the bytes
 * of its longer characters are all 0x80 or above and cannot be mistaken for a blank or an ASCII
 * letter. Wrap needs whole characters: it splits the text at its line breaks, decodes and measures
 * each word, and encodes the wrapped lines again. Malformed input is not refused but decoded as
 * U+FFFD.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Text {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

// Blanks may surround the number, but nothing else may: " 12 " and "+5" pass, while "12px", empty
// text, "inf" and values out of range give nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is removed here. The second test keeps "+-5" from
  // passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return result;
}

// Takes one character off the front of the text, which must not be empty. At least the lead byte
// goes each time, so the loop in Decode ends.
char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading one bits tell the length: 0xE2 is 11100010, a character of three bytes. A single
  // one bit marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text, as it may begin the next character.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // The least character that needs each length; a smaller one was written with too many bytes, as
  // 0xC0 0x80 is for zero.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kLeast[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
  return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
  // For blanks alone the search gives npos, which min cuts to the size, leaving empty text. Below,
  // npos + 1 then wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

// A run of blanks counts as one gap, so no word is empty and blank text gives none.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = Trim(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match in the source, so a `from` inside `to` is not replaced
  // again. An empty `from` would match for ever; it leaves the text unchanged.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

namespace {

// East Asian wide characters: Hangul, and the ideographs, kana and full-width forms about them.
int Columns(char32_t character) {
  const bool wide = (character >= 0x1100 && character <= 0x115F) || (character >= 0x2E80 && character <= 0xA4CF) ||
                    (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0xF900 && character <= 0xFAFF) ||
                    (character >= 0xFF00 && character <= 0xFF60) || (character >= 0xFFE0 && character <= 0xFFE6);
  return wide ? 2 : 1;
}

int Columns(std::u32string_view characters) {
  int columns = 0;
  for (const char32_t character : characters) columns += Columns(character);
  return columns;
}

// The longest head of the word that fits, ending after its last slash there if it has one past its start.
std::u32string_view Head(std::u32string_view word, int columns) {
  // In 8 columns "src/base/Text" gives "src/", then "base/". A slash at the very start does not
  // count, or it would stand on a line alone.
  size_t length = 0;
  size_t afterSlash = 0;
  for (int used = 0; length < word.size() && used + Columns(word[length]) <= columns; ++length) {
    used += Columns(word[length]);
    if (word[length] == U'/' && length > 0) afterSlash = length + 1;
  }
  // A character wider than the line goes on one by itself.
  length = std::max<size_t>(length, 1);
  return word.substr(0, afterSlash > 0 ? afterSlash : length);
}

std::u32string WrapLine(std::string_view line, int columns) {
  std::u32string wrapped;
  int used = 0;  // by the last line
  for (const std::string& text : Words(line)) {
    const std::u32string word = Decode(text);
    const int width = Columns(word);
    // The 1 is the blank between the words: after 5 columns, a word of 4 fits in 10 but not in 9.
    if (used > 0 && used + 1 + width <= columns) {
      wrapped += U' ';
      used += 1;
    } else if (used > 0) {
      wrapped += U'\n';
      used = 0;
    }
    std::u32string_view rest = word;
    // Only a word that starts a line can be too long here; one joined by a blank has just been
    // found to fit.
    while (Columns(rest) > columns) {
      const std::u32string_view head = Head(rest, columns);
      wrapped.append(head).append(U"\n");
      rest.remove_prefix(head.size());
    }
    wrapped += rest;
    used += Columns(rest);
  }
  return wrapped;
}

}  // namespace

std::string Wrap(std::string_view text, int columns) {
  // Line breaks in the text stay, as each line is wrapped by itself, but runs of blanks within a
  // line shrink to one.
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines) line = Encode(WrapLine(line, columns));
  return Join(lines, "\n");
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) characters += TakeCharacter(utf8);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string utf8;
  for (const char32_t character : characters) {
    // The number of bytes after the first: U+20AC has 2 and becomes 0xE2 0x82 0xAC.
    const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    utf8 += static_cast<char>(kLead[tail] | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return utf8;
}

}  // namespace Text
