/*
 * Turns a layout file into a tree of Elements that own their text, and works out the variables and
 * sums in attribute values. Parse copies the tree node by node, so the XML document can go when it
 * returns. Substitute scans a value for dollar signs and hands a ${...} that is no plain name to
 * Arithmetic, a recursive parser with one method for each level of precedence. Mistakes in an
 * element or its values end in Element::Fail, which throws with the element's place.
 */
#include "pack/layout/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "pack/XmlSource.h"

namespace pack::layout {
namespace {

Element Convert(pugi::xml_node node, const XmlSource& source) {
  Element element{node.name(), {}, {}, source.PlaceOf(node)};
  // By default pugixml drops comments and text made of blanks alone, so indentation does not end
  // up here.
  if (node.type() != pugi::node_element) element.Fail("stray text; a label takes text=\"...\" or key=\"...\"");
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
      element.Fail(fmt::format("'{}' is given twice", attribute.name()));
    }
  }
  for (pugi::xml_node child : node.children()) element.children.push_back(Convert(child, source));
  return element;
}

// Takes letters and digits only, so `$size.png` and `$size_2` both end the name at `size`. Numbers
// such as 1.5 need `withPoint`.
std::string_view TakeWord(std::string_view& text, bool withPoint = false) {
  const auto end = std::ranges::find_if_not(
      text, [withPoint](unsigned char c) { return std::isalnum(c) || (withPoint && c == '.'); });
  const std::string_view word(text.begin(), end);
  text.remove_prefix(word.size());
  return word;
}

const std::string& Lookup(std::string_view name, const Attributes& variables, const Element& where) {
  const auto found = variables.find(name);
  if (found == variables.end()) where.Fail(fmt::format("unknown variable '${}'", name));
  return found->second;
}

// Evaluates + - * / % and brackets over numbers and variables.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Attributes& variables, const Element& where)
      : m_Whole(text), m_Rest(text), m_Variables(variables), m_Where(where) {}

  float Evaluate() {
    const float value = Sum();
    // Text left over, as in `2 3`, is an error. So is a result of infinity or NaN, such as that of
    // `1 / 0`.
    if (!m_Rest.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { m_Where.Fail(fmt::format("cannot work out '${{{}}}'", m_Whole)); }

  // Skips spaces even when the sign does not match, which lets Factor read a word right after it
  // and Evaluate accept spaces at the end.
  bool Accept(char sign) {
    while (m_Rest.starts_with(' ')) m_Rest.remove_prefix(1);
    if (!m_Rest.starts_with(sign)) return false;
    m_Rest.remove_prefix(1);
    return true;
  }

  // Works from left to right, so 10 - 4 - 3 is 3; Product takes its share first, so 2 + 3 * 4 is
  // 14.
  float Sum() {
    for (float value = Product();;) {
      if (Accept('+')) {
        value += Product();
      } else if (Accept('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    for (float value = Factor();;) {
      if (Accept('*')) {
        value *= Factor();
      } else if (Accept('/')) {
        value /= Factor();
      } else if (Accept('%')) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  float Factor() {
    if (Accept('-')) return -Factor();
    if (Accept('(')) {
      const float value = Sum();
      if (!Accept(')')) Fail();
      return value;
    }
    // A word that is no number is taken as a variable even without the dollar sign: with w = 10,
    // `w / 4` is 2.5. The variable must itself hold a number.
    const bool isVariable = Accept('$');
    const std::string_view word = TakeWord(m_Rest, true);
    std::optional<float> value = isVariable ? std::nullopt : Text::ParseFloat(word);
    if (!value && !word.empty()) value = Text::ParseFloat(Lookup(word, m_Variables, m_Where));
    if (!value) Fail();
    return *value;
  }

  std::string_view m_Whole;
  std::string_view m_Rest;
  const Attributes& m_Variables;
  const Element& m_Where;
};

}  // namespace

std::string Element::Get(std::string_view name, std::string_view fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

std::optional<std::string> Element::Take(std::string_view name) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return std::nullopt;
  return std::move(attributes.extract(found).mapped());
}

// An attribute given as "" counts as missing.
std::string Element::Require(std::string_view name) const {
  if (Get(name).empty()) Fail(fmt::format("<{}> needs '{}'", tag, name));
  return Get(name);
}

std::vector<float> Element::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Text::Words(Get(name))) {
    const std::optional<float> number = Text::ParseFloat(word);
    if (!number) Fail(fmt::format("{}=\"{}\": '{}' is not a number", name, Get(name), word));
    numbers.push_back(*number);
  }
  return numbers;
}

// Reads the whole list: "3 4" gives 3, but "3 x" fails.
float Element::Number(std::string_view name, float fallback) const {
  const std::vector<float> numbers = Numbers(name);
  return numbers.empty() ? fallback : numbers.front();
}

void Element::Fail(const std::string& message) const {
  throw SourceError(place, message);
}

Element Parse(const std::filesystem::path& file) {
  const XmlSource source(file);
  Element root = Convert(source.Root(), source);
  if (root.tag != "layout" || source.Root().next_sibling()) root.Fail("a file is one <layout> element");
  return root;
}

std::string NumberText(float number) {
  // Adding zero turns -0, as from `0 * -1`, into 0.
  return fmt::format("{}", number + 0.0f);
}

// With a = x and w = 9, `$a-${w/2}$$` gives `x-4.5$`. Inserted values are not scanned again, so a
// dollar sign in one stays as it is.
std::string Substitute(std::string_view text, const Attributes& variables, const Element& where) {
  std::string result;
  for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
    result += text.substr(0, sign);
    text.remove_prefix(sign + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
    } else if (text.starts_with('{')) {
      const size_t close = text.find('}');
      if (close == std::string_view::npos) where.Fail("'${' is not closed");
      const std::string_view inner = text.substr(1, close - 1);
      // A plain name is inserted as text and need not be a number; the braces also part it from
      // letters that follow, as in `${name}Big`.
      const bool isName = variables.contains(inner);
      result += isName ? Lookup(inner, variables, where) : NumberText(Arithmetic(inner, variables, where).Evaluate());
      text.remove_prefix(close + 1);
    } else {
      result += Lookup(TakeWord(text), variables, where);
    }
  }
  return result += text;
}

}  // namespace pack::layout
