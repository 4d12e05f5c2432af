/*
 * Loads the art sources and cuts single pictures out of them, each together with the elements and
 * styles it refers to. The library keeps the files, the shared file of each folder and the
 * pictures by name. Extract builds an Extraction, which copies the picture and, at an href or
 * url(#...), calls Import to copy the target into the definitions under a fresh id. A target may
 * hold further references, so these calls recurse until the targets are all in.
 */
#include "pack/pictures/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace pack {

namespace fs = std::filesystem;

namespace {

bool IsShared(const fs::path& file) {
  return file.filename() == "shared.svg";
}

// Attributes of a picture or a root that are about the picture as a whole and mean nothing on a group.
bool IsSetting(std::string_view name) {
  static const std::set<std::string_view> kSettings = {"viewBox", "slice", "pivot", "density", "width", "height"};
  return kSettings.contains(name) || name.starts_with("xmlns");
}

// Copies a picture and all that it refers to into one document. Referred elements get fresh ids, since two files may
// use the same id for different things.
class Extraction {
 public:
  // The definitions node is created in the initialiser, so m_Document has to stay declared before
  // m_Definitions; it also puts the definitions ahead of the drawing.
  Extraction(const ArtLibrary& library, const ArtFile::Element& picture)
      : m_Library(library), m_Home(*picture.file), m_Definitions(m_Document.append_child("defs")) {
    const pugi::xml_node defaults = m_Document.append_child("g");
    // This group stands in for the root, so that the picture still inherits attributes such as a
    // fill set there.
    CopyAttributes(m_Home, m_Home.Source().Root(), defaults, true);
    CopyAsGroup(picture, defaults);
    // Files met during the copy have added their styles by now. The home file's rules come after
    // theirs and win where selectors weigh the same, unless such a file brought them along as its
    // outer one.
    AddStyle(m_Home);
  }

  std::string Text() const { return fmt::format("<style><![CDATA[{}]]></style>{}", m_Style, ToXml(m_Document)); }

 private:
  void AddStyle(const ArtFile& file) {
    if (!m_Styled.insert(&file).second) return;
    // The outer style goes first, so that a file's own rules can override it.
    if (file.Outer()) AddStyle(*file.Outer());
    m_Style += file.Style();
  }

  void CopyAttributes(const ArtFile& file, pugi::xml_node from, pugi::xml_node to, bool skipSettings) {
    for (const pugi::xml_attribute attribute : from.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "id" || (skipSettings && IsSetting(name))) continue;
      if (name == "href" || name == "xlink:href") {
        to.append_attribute("href") = WithNewTarget(file, from, attribute.value()).c_str();
      } else {
        to.append_attribute(attribute.name()) = WithNewUrl(file, from, attribute.value()).c_str();
      }
    }
  }

  std::string WithNewTarget(const ArtFile& file, pugi::xml_node where, std::string_view target) {
    if (!target.starts_with('#')) file.Source().Fail(where, "a reference must be to an id, as in \"#name\"");
    return "#" + Import(file, where, target.substr(1));
  }

  std::string WithNewUrl(const ArtFile& file, pugi::xml_node where, std::string_view value) {
    const size_t open = value.find("url(");
    // Without "url(" the search starts at npos and finds nothing, so plain values return
    // unchanged. "url(#shade)" becomes "url(#r0)" if that is the first import, and the rest, from
    // the ')' on, is searched for more.
    const size_t close = value.find(')', open);
    if (close == value.npos) return std::string(value);
    const size_t start = open + 4;
    std::string result(value.substr(0, start));
    result += WithNewTarget(file, where, value.substr(start, close - start));
    return result + WithNewUrl(file, where, value.substr(close));
  }

  void CopyChildren(const ArtFile::Element& element, pugi::xml_node to) {
    // While the children are copied their parent counts as open, which lets Import catch a
    // reference from inside an element back to it.
    m_Open.push_back(element.node);
    for (const pugi::xml_node child : element.node.children()) Copy({element.file, child}, to);
    m_Open.pop_back();
  }

  pugi::xml_node Copy(const ArtFile::Element& element, pugi::xml_node parent) {
    if (element.node.type() != pugi::node_element) return parent.append_copy(element.node);
    const pugi::xml_node copy = parent.append_child(element.node.name());
    m_Open.push_back(element.node);
    CopyAttributes(*element.file, element.node, copy, false);
    m_Open.pop_back();
    CopyChildren(element, copy);
    return copy;
  }

  void CopyAsGroup(const ArtFile::Element& symbol, pugi::xml_node parent) {
    const pugi::xml_node group = parent.append_child("g");
    CopyAttributes(*symbol.file, symbol.node, group, true);
    CopyChildren(symbol, group);
  }

  // A symbol keeps its own coordinates unless the <use> gives a box to fit it in. One from another file brings that
  // file's defaults along.
  pugi::xml_node CopySymbol(const ArtFile::Element& symbol, const ArtFile& user, bool fitted) {
    pugi::xml_node copy = m_Definitions.append_child(fitted ? "symbol" : "g");
    if (fitted) {
      const std::string viewBox(symbol.file->Setting(symbol.node, "viewBox"));
      if (viewBox == "auto")
        symbol.file->Source().Fail(symbol.node, "is used with a width, so it needs a real viewBox");
      copy.append_attribute("viewBox") = viewBox.c_str();
    }
    if (symbol.file != &user) CopyAttributes(*symbol.file, symbol.file->Source().Root(), copy, true);
    CopyAsGroup(symbol, copy);
    return copy;
  }

  std::string Import(const ArtFile& user, pugi::xml_node where, std::string_view id) {
    const ArtFile::Element target = m_Library.Resolve(user, id);
    if (!target.file) user.Source().Fail(where, fmt::format("nothing has the id \"{}\"", id));
    if (std::ranges::count(m_Open, target.node) > 0) user.Source().Fail(where, fmt::format("\"{}\" uses itself", id));

    const bool isSymbol = std::string_view(target.node.name()) == "symbol";
    // The same symbol may be used both with a width and without, which takes two different copies;
    // the flag in the key keeps them apart.
    const bool fitted = isSymbol && where.attribute("width");
    // The id is entered before the copy is made. Nested imports add to the map meanwhile, but
    // std::map keeps its iterators valid, so the entry can still be used afterwards.
    const auto [entry, added] = m_NewIds.try_emplace({target.node, fitted}, fmt::format("r{}", m_NewIds.size()));
    if (added) {
      if (target.file != &m_Home) AddStyle(*target.file);
      pugi::xml_node copy = isSymbol ? CopySymbol(target, user, fitted) : Copy(target, m_Definitions);
      copy.append_attribute("id") = entry->second.c_str();
    }
    return entry->second;
  }

  const ArtLibrary& m_Library;
  const ArtFile& m_Home;
  pugi::xml_document m_Document;
  pugi::xml_node m_Definitions;
  std::string m_Style;
  std::set<const ArtFile*> m_Styled;
  std::map<std::pair<pugi::xml_node, bool>, std::string> m_NewIds;
  std::vector<pugi::xml_node> m_Open;  // the elements being copied, outermost first
};

}  // namespace

ArtLibrary::ArtLibrary(Context& context) {
  auto sources = context.Sources("art", ".svg");
  // A shared file must be loaded before the files beside and below it.
  std::ranges::stable_sort(sources, {}, [](const fs::path& file) {
    // False sorts before true, and a shorter path before a longer one: art/shared.svg, then
    // art/birds/shared.svg, then the rest. An ArtFile takes its outer file on construction, so one
    // loaded later would not be seen.
    return std::pair(!IsShared(file), std::distance(file.begin(), file.end()));
  });
  for (const fs::path& file : sources)
    context.Try({file}, [&] { Add({file}, Context::Read(file), file.parent_path()); });
  for (const GeneratedSheet& sheet : context.Sheets()) {
    // Generated sheets count as lying in the art folder itself, so they see the shared file there
    // but none from a subfolder.
    context.Try(sheet.origin, [&] { Add(sheet.origin, sheet.text, context.Assets() / "art"); });
  }
}

const ArtFile* ArtLibrary::SharedFor(const fs::path& folder) const {
  if (const auto shared = m_SharedByFolder.find(folder); shared != m_SharedByFolder.end()) return shared->second;
  return folder.has_relative_path() ? SharedFor(folder.parent_path()) : nullptr;
}

void ArtLibrary::Add(const Place& origin, std::string text, const fs::path& folder) {
  // SharedFor is asked before this file is registered, so a shared file gets the one above it as
  // its outer, not itself. Pointers to the file are kept from here on, so m_Files must not move
  // its elements.
  const ArtFile& file = m_Files.emplace_back(origin, std::move(text), SharedFor(folder));
  if (IsShared(origin.file)) m_SharedByFolder[folder] = &file;
  for (const pugi::xml_node node : file.Pictures()) {
    m_Pictures.push_back({&file, node});
    m_PicturesByName.emplace(node.attribute("id").value(), m_Pictures.back());
  }
}

ArtFile::Element ArtLibrary::Resolve(const ArtFile& from, std::string_view id) const {
  // What the using file can see by itself wins over a picture of the same name elsewhere.
  if (const ArtFile::Element near = from.FindById(id); near.file) return near;
  const auto picture = m_PicturesByName.find(id);
  return picture == m_PicturesByName.end() ? ArtFile::Element{} : picture->second;
}

std::string ArtLibrary::Extract(const ArtFile::Element& picture) const {
  return Extraction(*this, picture).Text();
}

}  // namespace pack
