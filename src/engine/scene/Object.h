#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

class Component;

// Whether a search also looks at objects that are switched off, and below them.
enum class Search { ActiveOnly, All };

// A named node of the scene, with a pose, ordered children and components. The scene owns it: keep a Ref. A raw pointer
// or reference stays valid to the end of the frame, even if the object is destroyed meanwhile.
class Object final : public Tracked {
 public:
  // A new active object, at the top of the scene or as the last child of `parent`, whose layer it takes.
  static Object& Create(std::string name, Ref<Object> parent = nullptr);
  // The root of a tree outside the scene, in which no step runs: a template to clone, or a tree being built.
  static Object& CreateOutsideScene(std::string name);

  Object(const Object&) = delete;
  ~Object();

  // A copy of this tree in the scene, with the same local pose, named with "(Clone)".
  Object& Clone(Ref<Object> parent = nullptr) const;
  // Brings a tree that was built outside into the scene: every creation step runs, then every enable step.
  void EnterScene(Ref<Object> parent = nullptr);
  bool InScene() const { return m_InScene; }

  // Destroys the tree once this frame's steps are over; until then it works as before.
  void Destroy();
  void DestroyNow();

  std::string Name;
  // Which cameras show it.
  int Layer = 0;
  // A top object with this mark survives a change of scene.
  bool Persistent = false;

  void SetLayerOfTree(int layer);
  // The names from the top of the scene down, for messages.
  std::string Path() const;

  // Its own switch.
  bool Active() const { return m_Active; }
  void Active(bool active);
  // In the scene, with its own switch and those of all its ancestors on.
  bool ActiveInTree() const { return m_ActiveInTree; }

  // The tree.

  Object* Parent() const { return m_Parent; }
  // Makes it the last child of `parent`, or a top object, keeping its pose in the world.
  void Parent(Ref<Object> parent);
  // The same, keeping its local pose instead.
  void AttachTo(Ref<Object> parent);
  // Whether it is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  int SiblingIndex() const;
  void SiblingIndex(int index);

  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  // A copy, which is safe to walk while the tree changes.
  std::vector<Object*> Children() const { return m_Children; }
  std::span<Object* const> ChildView() const { return m_Children; }

  // These three see inactive objects too, and yield an empty Ref when there is no match.
  Ref<Object> Child(int index) const;
  // A direct child; "A/B" is the child B of the child A.
  Ref<Object> Child(std::string_view path) const;
  // The first of that name at any depth below, in tree order; "A/B" is a B anywhere below the first A.
  Ref<Object> TryFind(std::string_view path) const;

  // As TryFind, for what the layout must hold: throws, naming what is missing where. T is Object or a component.
  template <class T = Object>
  Ref<T> Find(std::string_view path) const {
    const Ref<Object> object = TryFind(path);
    if (!object) ThrowMissing(path);
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object->Require<T>();
    }
  }

  // The pose. Rotations are in degrees: about z anticlockwise on the screen, and 180 about y mirrors.

  Vec3 LocalPosition() const { return m_Position; }
  void LocalPosition(Vec3 position);
  Vec3 LocalRotation() const { return m_Rotation; }
  void LocalRotation(Vec3 degrees);
  Vec3 LocalScale() const { return m_Scale; }
  void LocalScale(Vec3 scale);
  void LocalScale(float scale) { LocalScale(Vec3::All(scale)); }

  // In the world.
  Vec3 Position() const;
  void Position(Vec3 position);
  Vec3 WorldScale() const;
  const Affine& ToWorld() const;

  // Components.

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    Copier copier = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
      copier = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
    }
    T* component = new T(std::forward<Arguments>(arguments)...);
    Adopt(component, copier);
    return *component;
  }

  // The object's first component that is a T, if any.
  template <class T>
  Ref<T> Get() const {
    for (Component* component : m_Components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  // As Get, but throws when there is none.
  template <class T>
  Ref<T> Require() const {
    const Ref<T> component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return component;
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> component = Get<T>();
    return component ? *component : Add<T>();
  }

  // The first T on this object or below it, in tree order. The object's own switch does not matter.
  template <class T>
  Ref<T> GetBelow(Search search = Search::ActiveOnly) const {
    for (const Object* object : Tree(search)) {
      if (Ref<T> match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetAllBelow(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> matches;
    for (const Object* object : Tree(search)) {
      for (Component* component : object->m_Components) {
        if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
      }
    }
    return matches;
  }

  // The nearest T on this object or above it.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> match = Get<T>();
    return match || !m_Parent ? match : m_Parent->GetAbove<T>();
  }

  std::span<Component* const> Components() const { return m_Components; }
  // This object and all below it, parents first.
  std::vector<Object*> Tree(Search search = Search::All) const;

 private:
  friend class Component;

  using Copier = Component* (*)(const Component&);

  explicit Object(std::string name);

  [[noreturn]] void ThrowMissing(std::string_view path) const;
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;
  void Adopt(Component* component, Copier copier);
  Object& CopyTree(Object* parent) const;
  Object* FindBelow(std::string_view name) const;
  void CollectTree(Search search, std::vector<Object*>& objects);
  std::vector<Object*>& Siblings() const;
  void Link(Object* parent);
  void Unlink();
  void MarkActiveInTree(std::vector<Object*>& changed);
  void UpdateActiveInTree();
  void MarkMoved();

  Object* m_Parent = nullptr;
  std::vector<Object*> m_Children;       // owned
  std::vector<Component*> m_Components;  // owned
  Vec3 m_Position;
  Vec3 m_Rotation;
  Vec3 m_Scale = Vec3::All(1);
  mutable Affine m_ToWorld;
  mutable bool m_Moved = true;
  bool m_Active = true;
  bool m_ActiveInTree = false;
  bool m_InScene = false;
  bool m_Dying = false;
};

}  // namespace engine
