// What windows and list rows share: reaching the widgets of their layout by name.
#pragma once

#include <string>
#include <string_view>

#include "app/SoundType.h"
#include "base/Action.h"
#include "engine/scene/Object.h"

// Replaces the object's click handler; an empty action leaves a button that does nothing. Every button clicks when it
// is pressed, unless it is given another sound.
void BindClick(Ref<engine::Object> button, Action handler);
void BindPressSound(Ref<engine::Object> button, SoundType sound);

// A path is that of Object::Find, and one that the layout lacks throws. Each call searches the tree, so what is touched
// every frame is better found once and kept.
class LayoutBinding {
 protected:
  ~LayoutBinding() = default;

  virtual engine::Object& LayoutRoot() const = 0;

  template <class T = engine::Object>
  Ref<T> Find(std::string_view path) const {
    return LayoutRoot().Find<T>(path);
  }

  // These return the button.
  Ref<engine::Object> OnClick(std::string_view path, Action handler) const;
  Ref<engine::Object> OnClick(std::string_view path, Action handler, SoundType pressSound) const;

  template <class Self, class... Sound>
  Ref<engine::Object> OnClick(std::string_view path, void (Self::*handler)(), Sound... pressSound) {
    return OnClick(path, Action(static_cast<Self*>(this), handler), pressSound...);
  }

  void Show(std::string_view path, bool shown = true) const { Find(path)->Active(shown); }
  void Hide(std::string_view path) const { Show(path, false); }
  void SetText(std::string_view path, std::string text) const;
  // The label shows the key's text, and follows a change of language by itself.
  void SetKey(std::string_view path, std::string key) const;
  void SetSprite(std::string_view path, std::string_view spriteName) const;
};
