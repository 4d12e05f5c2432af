/*
 * Parses XML and turns a node's offset in the text back into a line, so that an error can name its
 * place. m_Text is kept as it was parsed, because PlaceAt counts the line breaks in it up to the
 * offset.
 */
#include "pack/XmlSource.h"

#include <algorithm>
#include <sstream>

namespace pack {

XmlSource::XmlSource(const std::filesystem::path& file) : XmlSource(Place{file}, Context::Read(file)) {}

XmlSource::XmlSource(const Place& origin, std::string text) : m_Origin(origin), m_Text(std::move(text)) {
  const auto result = m_Document.load_buffer(m_Text.data(), m_Text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw SourceError(PlaceAt(result.offset), result.description());
}

Place XmlSource::PlaceAt(std::ptrdiff_t offset) const {
  if (m_Origin.line > 0 || offset < 0) return m_Origin;
  const auto end = m_Text.begin() + std::min(offset, std::ssize(m_Text));
  return {m_Origin.file, 1 + static_cast<int>(std::count(m_Text.begin(), end, '\n'))};
}

Place XmlSource::PlaceOf(pugi::xml_node node) const {
  return PlaceAt(node.offset_debug());
}

void XmlSource::Fail(pugi::xml_node node, std::string_view message) const {
  throw SourceError(PlaceOf(node), message);
}

std::string ToXml(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return std::move(out).str();
}

}  // namespace pack
