/*
 * Cuts a whole script line into a queue of words at construction, so an open quote fails before
 * any word is taken. Callers then take their arguments in order, checked as they go, and finish
 * with ExpectEnd.
 */
#include "playtest/Words.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Text.h"
#include "playtest/Game.h"

namespace playtest {
namespace {

char TakeCharacter(std::string_view& text) {
  if (text.empty()) throw Failure("a quote is not closed");
  const char c = text.front();
  text.remove_prefix(1);
  return c;
}

std::string TakeQuoted(std::string_view& text) {
  std::string quoted;
  for (char c = TakeCharacter(text); c != '"'; c = TakeCharacter(text)) {
    // The escaped character is read past the loop's test, so \" does not end the quote; \x gives
    // plain x.
    if (c == '\\' && (c = TakeCharacter(text)) == 'n') c = '\n';
    quoted += c;
  }
  return quoted;
}

// Quotes may open within a word: a"b c"d gives ab cd, and "" alone gives an empty word.
std::string TakeWord(std::string_view& text) {
  std::string word;
  while (!text.empty() && text.front() != ' ' && text.front() != '\t') {
    const char c = TakeCharacter(text);
    word += c == '"' ? TakeQuoted(text) : std::string(1, c);
  }
  return word;
}

}  // namespace

Words::Words(std::string_view line) {
  // Only a '#' that begins a word starts a comment; a#b stays whole.
  for (line = Text::Trim(line); !line.empty() && line.front() != '#'; line = Text::Trim(line)) {
    m_Words.push_back(TakeWord(line));
  }
}

std::string Words::Take(std::string_view what) {
  if (Empty()) throw Failure(fmt::format("{} is missing", what));
  std::string word = std::move(m_Words.front());
  m_Words.pop_front();
  return word;
}

double Words::TakeNumber(std::string_view what) {
  const std::string word = Take(what);
  const std::optional<double> number = Text::ParseDouble(word);
  // Refuses infinity and NaN even if they parse.
  if (!number || !std::isfinite(*number)) throw Failure(fmt::format("{} must be a number, not \"{}\"", what, word));
  return *number;
}

double Words::TakeAmount(std::string_view what) {
  const double amount = TakeNumber(what);
  if (amount < 0) throw Failure(fmt::format("{} must not be negative", what));
  return amount;
}

// Needs at least one word; unquoted runs of blanks shrink to one.
std::string Words::TakeRest(std::string_view what) {
  std::string rest = Take(what);
  while (!Empty()) rest += " " + Take(what);
  return rest;
}

void Words::ExpectEnd() const {
  if (!Empty()) throw Failure(fmt::format("\"{}\" is one word too many; quote names with blanks", m_Words.front()));
}

}  // namespace playtest
