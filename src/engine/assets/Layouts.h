#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LayoutNode.h"
#include "engine/scene/Object.h"

// The scenes and templates of assets/layouts; docs/layouts.md describes the format.
namespace engine::Layouts {

// Starts reading the layouts on another thread, so that the first scene finds them read: while the window opens.
void Prefetch();
// Destroys all but the persistent objects, then builds the scene of that name. Throws when there is none.
void LoadScene(std::string_view name);

// By package path, such as "Prefab/HpBar".
bool Has(std::string_view path);
// The paths of the layouts' templates that begin with `prefix`, sorted.
std::vector<std::string> Paths(std::string_view prefix = {});
// The template as a tree outside the scene, to Clone; built on first use. Empty when there is none.
Ref<Object> Template(std::string_view path);
// A new copy in the scene, named like the template. Throws when there is none.
Object& Instantiate(std::string_view path, Ref<Object> parent = nullptr);

// Builds the tree that a node describes, outside the scene.
Object& Build(const LayoutNode& node);

// Adds components to an object that a node describes. Its children are built by then.
using Builder = std::function<void(Object& object, const LayoutNode& node)>;

// Gives meaning to a tag, which assets/layouts/theme/tags.xml declares for the packer.
void RegisterTag(std::string tag, Builder builder);
void RegisterComponent(std::string name, Builder builder);

}  // namespace engine::Layouts

namespace engine {

// Lets layouts name a component, as with="HpBar" or <component type="HpBar" speed="2"/>. Put one in its source file:
//
//   const engine::LayoutComponent<HpBar> kInLayouts("HpBar");
//
// If T has a public `void Configure(const engine::LayoutNode&)`, that gets the attributes, before OnCreate.
template <class T>
struct LayoutComponent {
  explicit LayoutComponent(std::string name) {
    Layouts::RegisterComponent(std::move(name), [](Object& object, [[maybe_unused]] const LayoutNode& node) {
      [[maybe_unused]] T& component = object.Add<T>();
      if constexpr (requires { component.Configure(node); }) component.Configure(node);
    });
  }
};

}  // namespace engine
