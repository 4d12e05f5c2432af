/*
 * Reads the packed layouts once into scenes and templates and builds object trees from them on
 * demand. Fill does the building: it places an object, creates its children, then runs the
 * builders of its tag and components, which game code can add to by registering. LoadScene and
 * Instantiate build a tree outside the scene and let it enter when finished, while Template keeps
 * one built copy per path.
 */
#include "engine/assets/Layouts.h"

#include <future>
#include <stdexcept>

#include "base/Faults.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Rig.h"
#include "engine/assets/LayoutTags.h"
#include "engine/assets/Package.h"
#include "engine/assets/ReadAhead.h"
#include "engine/scene/World.h"

namespace engine::Layouts {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Library {
  ByName<LayoutNode> scenes;
  ByName<LayoutNode> templates;
  ByName<Ref<Object>> built;
};

Library ReadLibrary() {
  Library library;
  for (LayoutNode& node : LayoutNode::Parse(Package::Read("layouts.xml")).children) {
    // The name is read before the node is moved away. A later element with the same name replaces
    // the earlier one.
    LayoutNode& slot =
        node.tag == "scene" ? library.scenes[node.String("name")] : library.templates[node.String("path")];
    slot = std::move(node);
  }
  return library;
}

// Read on another thread once Prefetch has started it.
std::future<Library>& Reading() {
  static std::future<Library> reading;
  return reading;
}

Library& TheLibrary() {
  // Waits for the other thread if Prefetch has started it, and otherwise reads the file here.
  static Library library = Reading().valid() ? Reading().get() : ReadLibrary();
  return library;
}

// A rig that no layout claims the name of is a template too: an object that plays it.
const LayoutNode* FindTemplate(std::string_view path) {
  ByName<LayoutNode>& templates = TheLibrary().templates;
  if (const auto found = templates.find(path); found != templates.end()) return &found->second;
  if (!Package::Has(Rig::PathOf(path, {}))) return nullptr;
  const std::string name(path);
  // Stored like a packed template, so the next search finds it at once. A std::map does not move
  // its entries, so pointers returned earlier stay valid.
  return &(templates[name] = {"skeleton", {{"path", name}, {"rig", name}}, {}});
}

ByName<Builder>& Tags() {
  static ByName<Builder> tags = EngineTags();
  return tags;
}

ByName<Builder>& Components() {
  static ByName<Builder> components;
  return components;
}

void Run(const ByName<Builder>& builders, const std::string& name, Object& object, const LayoutNode& node) {
  const auto builder = builders.find(name);
  if (builder != builders.end()) return builder->second(object, node);
  Faults::Report(Format("the layout of {0} names \"{1}\", which no code has registered", object.Name, name));
}

// An explicit name wins, then the last part of the path, then the tag: "shop/Row" gives "Row".
// Without a slash, npos + 1 wraps to 0 and the whole text is kept.
std::string NameOf(const LayoutNode& node) {
  const std::string path = node.String("path", node.tag);
  return node.String("name", path.substr(path.rfind('/') + 1));
}

void Fill(Object& object, const LayoutNode& node) {
  const std::vector<float> turn = node.Floats("rotate");
  object.LocalPosition(node.Vector("at"));
  // A single number turns about z, whereas Vector would spread it over all three axes.
  object.LocalRotation(turn.size() == 1 ? Vec3{0, 0, turn[0]} : node.Vector("rotate"));
  object.LocalScale(node.Vector("scale", Vec3::All(1)));
  object.Layer = node.Int("layer", object.Layer);
  object.Active(!node.Flag("hidden"));

  // The child of a grid is only the pattern of its rows.
  Object& holder = node.tag == "scroll" ? Object::Create("Content", object) : object;
  for (const LayoutNode& child : node.children) {
    if (child.tag != "component" && node.tag != "grid") Fill(Object::Create(NameOf(child), holder), child);
  }
  // Runs after the children exist, because a builder may look for them, as the skeleton's does for
  // its markers.
  Run(Tags(), node.tag, object, node);
  AddCommonParts(object, node);
  for (const std::string& name : ::Text::Words(node.String("with"))) Run(Components(), name, object, node);
  for (const LayoutNode& child : node.children) {
    if (child.tag == "component") Run(Components(), child.String("type"), object, child);
  }
}

}  // namespace

Object& Build(const LayoutNode& node) {
  Object& root = Object::CreateOutsideScene(NameOf(node));
  Fill(root, node);
  return root;
}

// Belongs before the first use of the library, which is filled only once and would ignore a later
// read.
void Prefetch() {
  if (!Reading().valid()) Reading() = ReadAhead::Start(ReadLibrary);
}

void LoadScene(std::string_view name) {
  const auto scene = TheLibrary().scenes.find(name);
  // Checked before BeginScene, so an unknown name throws while the current scene is still
  // untouched.
  if (scene == TheLibrary().scenes.end()) throw std::runtime_error(Format("there is no scene \"{0}\"", name));
  World::BeginScene(std::string(name));

  // They enter as one tree, so that a creation step finds every object of the scene.
  Object& whole = Build(scene->second);
  whole.EnterScene();
  // The root only carried the tree in: its children become top-level objects, and whatever was
  // added to the root itself goes with it.
  for (Object* object : whole.Children()) object->AttachTo(nullptr);
  whole.DestroyNow();
}

bool Has(std::string_view path) {
  return FindTemplate(path) != nullptr;
}

std::vector<std::string> Paths(std::string_view prefix) {
  std::vector<std::string> paths;
  for (const auto& [path, node] : TheLibrary().templates) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

Ref<Object> Template(std::string_view path) {
  const LayoutNode* node = FindTemplate(path);
  if (!node) return nullptr;
  Ref<Object>& built = TheLibrary().built[std::string(path)];
  // Empty at first use or once the object has been destroyed; both cases build it anew.
  if (!built) built = Build(*node);
  return built;
}

Object& Instantiate(std::string_view path, Ref<Object> parent) {
  const LayoutNode* node = FindTemplate(path);
  if (!node) throw std::runtime_error(Format("there is no template \"{0}\"", path));
  Object& object = Build(*node);
  // Done before the tree enters, and only if the template does not name a layer of its own.
  if (parent && !node->Has("layer")) object.SetLayerOfTree(parent->Layer);
  object.EnterScene(parent);
  return object;
}

void RegisterTag(std::string tag, Builder builder) {
  Tags()[std::move(tag)] = std::move(builder);
}

void RegisterComponent(std::string name, Builder builder) {
  Components()[std::move(name)] = std::move(builder);
}

}  // namespace engine::Layouts
