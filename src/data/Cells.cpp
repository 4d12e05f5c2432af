/*
 * Turns the text of a table cell into a typed value. The number readers pass their result through
 * Expect, which throws a CellError by way of Refuse when the text does not parse, so they never
 * return an empty optional; PassiveName returns one for an unknown name.
 */
#include "data/Cells.h"

#include <fmt/format.h>

#include "core/Util.h"

namespace Cells {
namespace {

template <class Value>
std::optional<Value> Expect(std::optional<Value> value, std::string_view cell, std::string_view expected) {
  // Refuse throws, so the return is reached only with a value.
  if (!value) Refuse(cell, expected);
  return value;
}

}  // namespace

void Refuse(std::string_view cell, std::string_view expected) {
  throw CellError{fmt::format("\"{}\" is not {}", cell, expected)};
}

std::optional<std::string> String(std::string_view cell) {
  return std::string(cell);
}

std::optional<int> Int(std::string_view cell) {
  return Expect(Text::ParseInt(cell), cell, "a whole number");
}

std::optional<int64_t> Int64(std::string_view cell) {
  return Expect(Text::ParseInt64(cell), cell, "a whole number");
}

std::optional<float> Float(std::string_view cell) {
  return Expect(Text::ParseFloat(cell), cell, "a number");
}

std::optional<double> Double(std::string_view cell) {
  return Expect(Text::ParseDouble(cell), cell, "a number");
}

std::optional<BigInteger> BigDecimal(std::string_view cell) {
  return Expect(Util::TryParseBigInteger(cell, 10), cell, "a number such as 1500 or 1.5E+20");
}

std::optional<BigInteger> BigSuffixed(std::string_view cell) {
  // Reads 1.5A as 1500 and refuses 1.5E+20, whose plus sign is no suffix letter; BigDecimal takes
  // that form.
  return Expect(Util::TryParseBigInteger(cell), cell, "a number such as 150 or 1.5A");
}

std::optional<std::vector<int>> IntList(std::string_view cell) {
  std::vector<int> numbers;
  // Dereferencing needs no test, since Int throws on a bad piece, which refuses the whole list.
  for (const std::string& piece : Text::Split(cell, ';')) numbers.push_back(*Int(piece));
  return numbers;
}

std::optional<ElementalType> Element(std::string_view cell) {
  static const auto names = Names<ElementalType>({"None", "Wind", "Water", "Land", "Fire", "Nature"});
  return names(cell);
}

std::optional<ElementalType> ElementButNature(std::string_view cell) {
  return Unless("Nature", Element)(cell);
}

std::optional<PassiveSkillType> PassiveName(std::string_view cell) {
  // Increase_Offline has to stay the last value of the enum, since a type added after it would not
  // be found. The comparison is exact, including case.
  for (int value = 0; value <= static_cast<int>(PassiveSkillType::Increase_Offline); ++value) {
    const auto type = static_cast<PassiveSkillType>(value);
    if (ToString(type) == cell) return type;
  }
  return std::nullopt;
}

}  // namespace Cells
