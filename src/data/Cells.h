// The rules by which a cell becomes a value. A rule takes the cell's text and gives a value, or nothing to leave the
// field as it is; it throws CellError for a cell that it cannot accept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BigInteger.h"
#include "base/Text.h"
#include "data/GameTypes.h"
#include "data/PassiveSkillType.h"

namespace Cells {

struct CellError {
  std::string Message;
  bool SkipsLine = true;  // false: the error is logged, the field stays as it is and the line is filed
};

[[noreturn]] void Refuse(std::string_view cell, std::string_view expected);

std::optional<std::string> String(std::string_view cell);
std::optional<int> Int(std::string_view cell);
std::optional<int64_t> Int64(std::string_view cell);
std::optional<float> Float(std::string_view cell);
std::optional<double> Double(std::string_view cell);
// Digits or exponent form: 1.5E+20.
std::optional<BigInteger> BigDecimal(std::string_view cell);
// Digits or the letter form of the screens: 1.5A.
std::optional<BigInteger> BigSuffixed(std::string_view cell);
// Whole numbers joined by ";".
std::optional<std::vector<int>> IntList(std::string_view cell);
// "None" to "Nature"; any other cell gives nothing.
std::optional<ElementalType> Element(std::string_view cell);
std::optional<ElementalType> ElementButNature(std::string_view cell);
// The member of that name, if there is one.
std::optional<PassiveSkillType> PassiveName(std::string_view cell);

// Gives nothing for the cell `text`, and asks `rule` about every other.
template <class Rule>
auto Unless(std::string_view text, Rule rule) {
  return [=](std::string_view cell) { return cell == text ? std::nullopt : rule(cell); };
}

template <class Rule>
auto UnlessEmpty(Rule rule) {
  return Unless("", rule);
}

// Gives `fallback` where `rule` gives nothing.
template <class Rule, class Value>
auto OrElse(Rule rule, Value fallback) {
  return [=](std::string_view cell) { return std::optional<Value>(rule(cell).value_or(fallback)); };
}

// Logs `message` where `rule` gives nothing.
template <class Rule>
auto OrComplain(Rule rule, const char* message) {
  return [=](std::string_view cell) {
    const auto value = rule(cell);
    if (!value) throw CellError{message, false};
    return value;
  };
}

// Whole cells, compared exactly. An unlisted one gives nothing.
template <class Value>
auto Words(std::vector<std::pair<std::string_view, Value>> words) {
  return [words = std::move(words)](std::string_view cell) -> std::optional<Value> {
    for (const auto& [word, value] : words) {
      if (word == cell) return value;
    }
    return std::nullopt;
  };
}

// The words for an enumeration's members 0, 1, 2 and so on.
template <class Enum>
auto Names(std::initializer_list<std::string_view> names) {
  std::vector<std::pair<std::string_view, Enum>> words;
  for (const std::string_view name : names) words.emplace_back(name, static_cast<Enum>(words.size()));
  return Words(std::move(words));
}

// A member's name, as `names` knows it, or its number. Anything else is an error.
template <class Rule>
auto Member(Rule names) {
  return [=](std::string_view cell) {
    using Result = decltype(names(cell));
    if (const Result named = names(Text::Trim(cell))) return named;
    const auto number = Text::ParseInt(cell);
    if (!number) Refuse(cell, "the name of a member");
    return Result(static_cast<typename Result::value_type>(*number));
  };
}

inline auto Is(std::string_view text) {
  return [=](std::string_view cell) { return std::optional(cell == text); };
}

inline auto IsNot(std::string_view text) {
  return [=](std::string_view cell) { return std::optional(cell != text); };
}

}  // namespace Cells
