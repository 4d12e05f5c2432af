#include "pack/XmlSource.h"

#include <algorithm>
#include <sstream>

namespace pack {

XmlSource::XmlSource(const std::filesystem::path& file) : XmlSource(Place{file}, Context::Read(file)) {}

XmlSource::XmlSource(const Place& origin, std::string text) : origin_(origin), text_(std::move(text)) {
  const auto result = document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw SourceError(PlaceAt(result.offset), result.description());
}

Place XmlSource::PlaceAt(std::ptrdiff_t offset) const {
  if (origin_.line > 0 || offset < 0) return origin_;
  const auto end = text_.begin() + std::min(offset, std::ssize(text_));
  return {origin_.file, 1 + static_cast<int>(std::count(text_.begin(), end, '\n'))};
}

Place XmlSource::PlaceOf(pugi::xml_node node) const { return PlaceAt(node.offset_debug()); }

void XmlSource::Fail(pugi::xml_node node, std::string_view message) const { throw SourceError(PlaceOf(node), message); }

std::string ToXml(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return std::move(out).str();
}

}  // namespace pack
