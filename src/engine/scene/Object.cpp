/*
 * Keeps the tree of objects and runs their components' steps as it changes. Every object stands in
 * one list, its parent's children or the roots inside or outside the scene, until it is destroyed.
 * A change first rewires the tree, then marks which objects are active, and only then lets
 * components react. Destroy merely queues an object; DestroyNow runs the last steps, unlinks the
 * tree and hands it to the remains.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ownership.h"

namespace engine {
namespace {

// Calls `visit` for every component of the objects, those that the calls add included.
template <class Visit>
void ForEachComponent(const std::vector<Object*>& objects, Visit visit) {
  for (const Object* object : objects) {
    // Goes by index and fetches the list anew each time, because an added component may move the
    // array.
    for (size_t i = 0; i < object->Components().size(); ++i) visit(*object->Components()[i]);
  }
}

std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
  // "A/B/C" gives "A" and "B/C"; without a slash the rest is empty.
  const size_t slash = path.find('/');
  return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

}  // namespace

Ownership& Ownership::Get() {
  // Never destroyed: at exit the objects may refer to statics that are already gone.
  static Ownership* const ownership = new Ownership;
  return *ownership;
}

Object::Object(std::string name) : Name(std::move(name)) {
  ++Ownership::Get().objectCount;
}

Object::~Object() {
  // Deletes everything below but does not leave the parent's list, so the object must be unlinked
  // first or be deleted by its parent.
  for (const Object* child : m_Children) delete child;
  for (const Component* component : m_Components) delete component;
  --Ownership::Get().objectCount;
}

Object& Object::Create(std::string name, Ref<Object> parent) {
  Object& object = *new Object(std::move(name));
  // Must be set before Link, which picks the list of roots by it.
  object.m_InScene = !parent || parent->m_InScene;
  object.Layer = parent ? parent->Layer : 0;
  object.Link(parent.Get());
  object.UpdateActiveInTree();
  return object;
}

Object& Object::CreateOutsideScene(std::string name) {
  Object& object = *new Object(std::move(name));
  object.Link(nullptr);
  return object;
}

Object& Object::Clone(Ref<Object> parent) const {
  // Copied outside the scene first, so that no step runs before the whole copy stands.
  Object& copy = CopyTree(nullptr);
  copy.Name += "(Clone)";
  copy.EnterScene(parent);
  return copy;
}

Object& Object::CopyTree(Object* parent) const {
  Object& copy = parent ? Create(Name, parent) : CreateOutsideScene(Name);
  copy.Layer = Layer;
  copy.m_Position = m_Position;
  copy.m_Rotation = m_Rotation;
  copy.m_Scale = m_Scale;
  copy.m_Active = m_Active;
  for (const Component* component : m_Components) {
    // The copier is null for a component type without a copy constructor.
    if (!component->m_Copy) throw std::logic_error(TypeName(typeid(*component)) + " cannot be cloned");
    copy.Adopt(component->m_Copy(*component), component->m_Copy);
  }
  for (const Object* child : m_Children) child->CopyTree(&copy);
  return copy;
}

void Object::EnterScene(Ref<Object> parent) {
  // Only a tree that comes in from outside needs the creation steps. AttachTo does the rest, and
  // throws when an object of the scene is to go below a template.
  if (m_InScene || (parent && !parent->m_InScene)) return AttachTo(parent);
  // Must come before the flags change, or a root would be looked for among the scene's roots and
  // stay in the outside list.
  Unlink();
  const std::vector<Object*> tree = Tree();
  for (Object* object : tree) object->m_InScene = true;
  Link(parent.Get());

  std::vector<Object*> activated;
  // Marked before the creation steps, so that OnCreate can already start tasks. An object that a
  // creation step switches off is not enabled below, since UpdateRunning looks at the state again.
  MarkActiveInTree(activated);
  ForEachComponent(tree, [](Component& component) { component.Create(); });
  ForEachComponent(activated, [](Component& component) { component.UpdateRunning(); });
}

void Object::Destroy() {
  Ownership::Get().doomed.emplace_back(this);
}

void Object::DestroyNow() {
  if (m_Dying) return;
  // The mark makes the whole tree inactive, so that disable steps run before destroy steps. It
  // also ends a second call made from one of them.
  for (Object* object : Tree()) object->m_Dying = true;
  UpdateActiveInTree();
  ForEachComponent(Tree(), [](Component& component) { component.Destroy(); });

  // A step above may have destroyed an ancestor, and this tree with it.
  if (!IsAlive()) return;
  // Gathered again, as the steps may have added or moved objects.
  const std::vector<Object*> tree = Tree();
  ForEachComponent(tree, [](Component& component) { component.EndLife(); });
  for (Object* object : tree) object->EndLife();
  Unlink();
  // Not deleted here, because raw pointers must last to the end of the frame.
  Ownership::Get().remains.emplace_back(this);
}

void Object::SetLayerOfTree(int layer) {
  for (Object* object : Tree()) object->Layer = layer;
}

std::string Object::Path() const {
  return m_Parent ? m_Parent->Path() + "/" + Name : Name;
}

void Object::Active(bool active) {
  if (std::exchange(m_Active, active) != active) UpdateActiveInTree();
}

void Object::MarkActiveInTree(std::vector<Object*>& changed) {
  // Relies on the parent's flag, so parents must be marked before their children.
  const bool active = m_Active && m_InScene && !m_Dying && (!m_Parent || m_Parent->m_ActiveInTree);
  // If this flag stays the same, so do those below, and the walk can stop. Switching on a parent
  // whose child is switched off leaves the child's branch alone.
  if (std::exchange(m_ActiveInTree, active) == active) return;
  changed.push_back(this);
  for (Object* child : m_Children) child->MarkActiveInTree(changed);
}

// The whole tree is marked before any step runs, so that a step sees its final state.
void Object::UpdateActiveInTree() {
  std::vector<Object*> changed;
  MarkActiveInTree(changed);
  ForEachComponent(changed, [](Component& component) { component.UpdateRunning(); });
}

void Object::AttachTo(Ref<Object> parent) {
  if (!IsAlive()) return;
  // All checks come before Unlink, so a refused move leaves the tree as it was.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot lie below itself");
  if (parent && parent->m_InScene != m_InScene)
    throw std::logic_error(Path() + " cannot change between scene and template");
  Unlink();
  Link(parent.Get());
  // The new parent may be active where the old one was not, or the reverse.
  UpdateActiveInTree();
}

std::vector<Object*>& Object::Siblings() const {
  if (m_Parent) return m_Parent->m_Children;
  return m_InScene ? Ownership::Get().sceneRoots : Ownership::Get().outsideRoots;
}

void Object::Link(Object* parent) {
  m_Parent = parent;
  Siblings().push_back(this);
  // The pose in the world depends on the parent, so it has to be worked out again.
  MarkMoved();
}

void Object::Unlink() {
  // Before the parent is cleared, since Siblings finds the list through it.
  std::erase(Siblings(), this);
  m_Parent = nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  // The index counts places among the others: with four siblings, 10 becomes 3, the last place,
  // and a negative index the first. An object that is no longer in the list is not put back.
  if (std::erase(siblings, this) > 0) siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

Ref<Object> Object::Child(int index) const {
  return HasIndex(m_Children, index) ? m_Children[index] : nullptr;
}

Ref<Object> Object::Child(std::string_view path) const {
  const auto [name, rest] = SplitFirstName(path);
  // Settles on the first child of that name: if only a second "A" holds a "B", "A/B" finds
  // nothing.
  const auto child = std::ranges::find(m_Children, name, &Object::Name);
  if (child == m_Children.end()) return nullptr;
  return rest.empty() ? *child : (*child)->Child(rest);
}

Ref<Object> Object::TryFind(std::string_view path) const {
  const auto [name, rest] = SplitFirstName(path);
  Object* match = FindBelow(name);
  return !match || rest.empty() ? match : match->TryFind(rest);
}

Object* Object::FindBelow(std::string_view name) const {
  for (Object* child : m_Children) {
    // Looks through a child's whole branch before its next sibling, so a deep match in the first
    // branch wins over a direct child further on.
    if (Object* match = child->Name == name ? child : child->FindBelow(name)) return match;
  }
  return nullptr;
}

std::vector<Object*> Object::Tree(Search search) const {
  std::vector<Object*> objects;
  // The list holds pointers that are not const, this object's among them; collecting changes
  // nothing.
  const_cast<Object*>(this)->CollectTree(search, objects);
  return objects;
}

void Object::CollectTree(Search search, std::vector<Object*>& objects) {
  objects.push_back(this);
  for (Object* child : m_Children) {
    // Tests the object's own switch, not whether it is active in the tree, so the search works in
    // templates too. The starting object is always included.
    if (search == Search::All || child->m_Active) child->CollectTree(search, objects);
  }
}

void Object::ThrowMissing(std::string_view path) const {
  throw std::runtime_error(Format("the layout of {0} has no \"{1}\"", Path(), path));
}

void Object::ThrowMissing(const std::type_info& component) const {
  throw std::runtime_error(Format("{0} has no {1}", Path(), TypeName(component)));
}

void Object::Adopt(Component* component, Copier copier) {
  // Set only after the component's constructor has run, so a constructor cannot use Owner().
  component->m_Owner = this;
  component->m_Copy = copier;
  m_Components.push_back(component);
  // A component added to a destroyed object ends at once, and Create then refuses to run its step.
  if (!IsAlive()) component->EndLife();
  // In a template the steps wait for EnterScene.
  if (!m_InScene) return;
  component->Create();
  component->UpdateRunning();
}

}  // namespace engine
