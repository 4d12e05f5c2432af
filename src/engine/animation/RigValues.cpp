/*
 * Parses the text of rig attributes into numbers, points, colours, eases and timed keys. Number is
 * the base of most of it: Numbers applies it to each word, and Point and Scale then check how many
 * there are. Keys splits a list at its commas and leaves each piece to Key, which keeps the value
 * as text for the caller to parse by channel.
 */
#include "engine/animation/RigValues.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "base/Text.h"

namespace engine::rigvalue {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", Text::Trim(text), expected));
}

std::optional<Approach> FindEase(std::string_view text) {
  constexpr std::pair<std::string_view, Approach> kEases[] = {
      {"linear", Approach::Linear}, {"in", Approach::In},         {"out", Approach::Out},  {"smooth", Approach::Smooth},
      {"back", Approach::Back},     {"bounce", Approach::Bounce}, {"jump", Approach::Jump}};
  for (auto [name, approach] : kEases) {
    if (name == text) return approach;
  }
  return std::nullopt;
}

TimedText Key(std::string_view text, Approach usual) {
  size_t colon = text.find(':');
  if (colon == text.npos) Reject(text, "a key (time: value)");
  std::vector<std::string> words = Text::Words(text.substr(colon + 1));
  // An ease counts only after another word, so "0: back" has the value "back", while "0.2: 1.5
  // out" has the value "1.5" and the ease out.
  std::optional<Approach> ease = words.size() > 1 ? FindEase(words.back()) : std::nullopt;
  if (ease) words.pop_back();
  return {Number(text.substr(0, colon)), Text::Join(words, " "), ease.value_or(usual)};
}

}  // namespace

std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : Text::Words(text)) numbers.push_back(Number(word));
  return numbers;
}

float Number(std::string_view text) {
  std::optional<float> number = Text::ParseFloat(text);
  // Infinity and NaN are refused too, so times and lengths can be compared and added without
  // further checks.
  if (!number || !std::isfinite(*number)) Reject(text, "a number");
  return *number;
}

Vec2 Point(std::string_view text) {
  std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 2) Reject(text, "a point (x y)");
  return {numbers[0], numbers[1]};
}

Vec2 Scale(std::string_view text) {
  std::vector<float> numbers = Numbers(text);
  if (numbers.empty() || numbers.size() > 2) Reject(text, "a scale (one number or two)");
  // For a single number, front and back are the same element.
  return {numbers.front(), numbers.back()};
}

Color Colour(std::string_view text) {
  std::string_view digits = text.substr(text.starts_with('#') ? 1 : 0);
  uint32_t value = 0;
  const char* end = std::from_chars(digits.begin(), digits.end(), value, 16).ptr;
  // Parsing stops at the first character that is not a hex digit, so `end` reveals leftovers.
  if (end != digits.end() || (digits.size() != 6 && digits.size() != 8)) Reject(text, "a colour (RRGGBB)");
  // "FF000080" splits into the colour FF0000 and an alpha of 128 / 255, about 0.5.
  return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.f);
}

Approach Ease(std::string_view text) {
  std::optional<Approach> ease = FindEase(text);
  if (!ease) Reject(text, "an ease (linear, in, out, smooth, back, bounce, jump)");
  return *ease;
}

std::vector<TimedText> Keys(std::string_view text, Approach usual) {
  if (!IsKeyList(text)) return {{0, std::string(text), usual}};
  std::vector<TimedText> keys;
  for (const std::string& piece : Text::Split(text, ',')) {
    keys.push_back(Key(piece, usual));
    // The first key is compared with 0, which refuses negative times. Equal times are allowed.
    float earliest = keys.size() > 1 ? keys.end()[-2].time : 0;
    if (keys.back().time < earliest) Reject(piece, "in order of time");
  }
  return keys;
}

}  // namespace engine::rigvalue
