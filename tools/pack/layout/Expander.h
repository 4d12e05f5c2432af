// Turns layout sources into plain trees: macros, styles, repeats, conditions and includes are all worked out here.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/layout/Element.h"

namespace pack::layout {

// The root elements of all sources, by their path below the layouts folder without the extension.
using Sources = std::map<std::string, Element>;

class Expander {
 public:
  explicit Expander(const Sources& sources);

  // Every scene and every element with a path.
  std::vector<Element> ExpandAll();

 private:
  // The macros and styles that one file can see.
  struct Definitions {
    std::map<std::string, const Element*> macros;
    std::map<std::string, const Element*> styles;
  };

  struct Scope {
    Attributes variables;
    // The file whose definitions apply.
    std::filesystem::path file;
    // Inside a macro of another file, errors point at the line that used it.
    const Element* blamed = nullptr;
    const std::vector<Element>* passedChildren = nullptr;
  };

  using Elements = std::vector<Element>;

  static void Define(const Element& root, Definitions& definitions);
  const Elements& TopLevel(const std::string& path, const Element& where);
  void Expand(const Element& source, const Scope& scope, const Attributes& overrides, Elements& out);
  void ExpandOnce(const Element& source, const Scope& scope, const Attributes& overrides, Elements& out);
  void ApplyStyles(Element& element, const Definitions& definitions) const;
  void CallMacro(const Element& macro, Element call, Elements& out);
  void Include(Element include, Elements& out);

  const Sources& m_Sources;
  std::map<std::filesystem::path, Definitions> m_Definitions;
  std::map<std::string, Elements> m_Expanded;
  std::set<std::string> m_Started;
  int m_Depth = 0;
};

}  // namespace pack::layout
