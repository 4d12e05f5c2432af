/*
 * Keeps named values in one map, where later additions replace earlier ones, and expands $name in
 * text. Values are stored unexpanded, so one may refer to a variable that is added or replaced
 * later.
 */
#include "pack/rigs/Variables.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/Text.h"

namespace pack::rigs {

void Variables::Add(pugi::xml_node node, int grade) {
  std::multimap<int, std::pair<std::string, std::string>> byGrade;
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::vector<std::string> pieces = Text::Split(attribute.name(), '.');
    int from = pieces.size() > 1 ? Text::ParseInt(pieces[1]).value_or(0) : 0;
    if (from <= grade) byGrade.insert({from, {pieces[0], attribute.value()}});
  }
  // Grades come in ascending order, so the highest one reached wins: size="1" size.3="2"
  // size.5="4" gives 2 at grade 4.
  for (const auto& [from, variable] : byGrade) m_Values[variable.first] = variable.second;
}

std::string Variables::Get(std::string_view name) const {
  auto found = m_Values.find(name);
  return found == m_Values.end() ? "" : Fill(found->second);
}

std::string Variables::Fill(std::string_view text, int depth) const {
  constexpr int kDeepest = 16;
  std::string filled;
  for (size_t mark = text.find('$'); mark != text.npos; mark = text.find('$')) {
    filled += text.substr(0, mark);
    text.remove_prefix(mark + 1);
    auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    std::string_view name(text.begin(), end);
    auto found = m_Values.find(name);
    if (found == m_Values.end()) throw std::runtime_error(fmt::format("${} has no value", name));
    // A cycle is not tracked by name; nesting deeper than 16 levels counts as one.
    if (depth == kDeepest) throw std::runtime_error(fmt::format("${} contains itself", name));
    filled += Fill(found->second, depth + 1);
    text.remove_prefix(name.size());
  }
  return filled.append(text);
}

}  // namespace pack::rigs
