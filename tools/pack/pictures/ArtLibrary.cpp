#include "pack/pictures/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace pack {

namespace fs = std::filesystem;

namespace {

bool IsShared(const fs::path& file) { return file.filename() == "shared.svg"; }

// Attributes of a picture or a root that are about the picture as a whole and mean nothing on a group.
bool IsSetting(std::string_view name) {
  static const std::set<std::string_view> kSettings = {"viewBox", "slice", "pivot", "density", "width", "height"};
  return kSettings.contains(name) || name.starts_with("xmlns");
}

// Copies a picture and all that it refers to into one document. Referred elements get fresh ids, since two files may
// use the same id for different things.
class Extraction {
 public:
  Extraction(const ArtLibrary& library, const ArtFile::Element& picture)
      : library_(library), home_(*picture.file), definitions_(document_.append_child("defs")) {
    const pugi::xml_node defaults = document_.append_child("g");
    CopyAttributes(home_, home_.Source().Root(), defaults, true);
    CopyAsGroup(picture, defaults);
    AddStyle(home_);
  }

  std::string Text() const { return fmt::format("<style><![CDATA[{}]]></style>{}", style_, ToXml(document_)); }

 private:
  void AddStyle(const ArtFile& file) {
    if (!styled_.insert(&file).second) return;
    if (file.Outer()) AddStyle(*file.Outer());
    style_ += file.Style();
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
    const size_t close = value.find(')', open);
    if (close == value.npos) return std::string(value);
    const size_t start = open + 4;
    std::string result(value.substr(0, start));
    result += WithNewTarget(file, where, value.substr(start, close - start));
    return result + WithNewUrl(file, where, value.substr(close));
  }

  void CopyChildren(const ArtFile::Element& element, pugi::xml_node to) {
    open_.push_back(element.node);
    for (const pugi::xml_node child : element.node.children()) Copy({element.file, child}, to);
    open_.pop_back();
  }

  pugi::xml_node Copy(const ArtFile::Element& element, pugi::xml_node parent) {
    if (element.node.type() != pugi::node_element) return parent.append_copy(element.node);
    const pugi::xml_node copy = parent.append_child(element.node.name());
    open_.push_back(element.node);
    CopyAttributes(*element.file, element.node, copy, false);
    open_.pop_back();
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
    pugi::xml_node copy = definitions_.append_child(fitted ? "symbol" : "g");
    if (fitted) {
      const std::string viewBox(symbol.file->Setting(symbol.node, "viewBox"));
      if (viewBox == "auto") symbol.file->Source().Fail(symbol.node, "is used with a width, so it needs a real viewBox");
      copy.append_attribute("viewBox") = viewBox.c_str();
    }
    if (symbol.file != &user) CopyAttributes(*symbol.file, symbol.file->Source().Root(), copy, true);
    CopyAsGroup(symbol, copy);
    return copy;
  }

  std::string Import(const ArtFile& user, pugi::xml_node where, std::string_view id) {
    const ArtFile::Element target = library_.Resolve(user, id);
    if (!target.file) user.Source().Fail(where, fmt::format("nothing has the id \"{}\"", id));
    if (std::ranges::count(open_, target.node) > 0) user.Source().Fail(where, fmt::format("\"{}\" uses itself", id));

    const bool isSymbol = std::string_view(target.node.name()) == "symbol";
    const bool fitted = isSymbol && where.attribute("width");
    const auto [entry, added] = newIds_.try_emplace({target.node, fitted}, fmt::format("r{}", newIds_.size()));
    if (added) {
      if (target.file != &home_) AddStyle(*target.file);
      pugi::xml_node copy = isSymbol ? CopySymbol(target, user, fitted) : Copy(target, definitions_);
      copy.append_attribute("id") = entry->second.c_str();
    }
    return entry->second;
  }

  const ArtLibrary& library_;
  const ArtFile& home_;
  pugi::xml_document document_;
  pugi::xml_node definitions_;
  std::string style_;
  std::set<const ArtFile*> styled_;
  std::map<std::pair<pugi::xml_node, bool>, std::string> newIds_;
  std::vector<pugi::xml_node> open_;  // the elements being copied, outermost first
};

}  // namespace

ArtLibrary::ArtLibrary(Context& context) {
  auto sources = context.Sources("art", ".svg");
  // A shared file must be loaded before the files beside and below it.
  std::ranges::stable_sort(sources, {}, [](const fs::path& file) {
    return std::pair(!IsShared(file), std::distance(file.begin(), file.end()));
  });
  for (const fs::path& file : sources) context.Try({file}, [&] { Add({file}, Context::Read(file), file.parent_path()); });
  for (const GeneratedSheet& sheet : context.Sheets()) {
    context.Try(sheet.origin, [&] { Add(sheet.origin, sheet.text, context.Assets() / "art"); });
  }
}

const ArtFile* ArtLibrary::SharedFor(const fs::path& folder) const {
  if (const auto shared = sharedByFolder_.find(folder); shared != sharedByFolder_.end()) return shared->second;
  return folder.has_relative_path() ? SharedFor(folder.parent_path()) : nullptr;
}

void ArtLibrary::Add(const Place& origin, std::string text, const fs::path& folder) {
  const ArtFile& file = files_.emplace_back(origin, std::move(text), SharedFor(folder));
  if (IsShared(origin.file)) sharedByFolder_[folder] = &file;
  for (const pugi::xml_node node : file.Pictures()) {
    pictures_.push_back({&file, node});
    picturesByName_.emplace(node.attribute("id").value(), pictures_.back());
  }
}

ArtFile::Element ArtLibrary::Resolve(const ArtFile& from, std::string_view id) const {
  if (const ArtFile::Element near = from.FindById(id); near.file) return near;
  const auto picture = picturesByName_.find(id);
  return picture == picturesByName_.end() ? ArtFile::Element{} : picture->second;
}

std::string ArtLibrary::Extract(const ArtFile::Element& picture) const { return Extraction(*this, picture).Text(); }

}  // namespace pack
