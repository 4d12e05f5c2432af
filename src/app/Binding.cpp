/*
 * Connects widgets with game code: clicks and presses go to plain handlers, and texts, keys and
 * sprites go to the widgets that a path names. The OnClick overloads find the button, pass it to
 * the free functions, which fill its listener, and hand it back for further changes.
 */
#include "app/Binding.h"

#include "app/SoundMgr.h"
#include "engine/widgets/Widgets.h"

void BindClick(Ref<engine::Object> button, Action handler) {
  engine::Listener::Of(button).OnClick = [handler](engine::Object&) { handler(); };
}

void BindPressSound(Ref<engine::Object> button, SoundType sound) {
  engine::Listener::Of(button).OnPress = [sound](engine::Object&, bool pressed) {
    // The flag is false on release, which stays silent.
    if (pressed) SoundMgr::Inst().PlayOneShot(sound);
  };
}

Ref<engine::Object> LayoutBinding::OnClick(std::string_view path, Action handler) const {
  const Ref<engine::Object> button = Find(path);
  BindClick(button, std::move(handler));
  return button;
}

Ref<engine::Object> LayoutBinding::OnClick(std::string_view path, Action handler, SoundType pressSound) const {
  const Ref<engine::Object> button = OnClick(path, std::move(handler));
  // Press and click are separate slots of the listener, so the sound leaves the handler bound
  // above in place.
  BindPressSound(button, pressSound);
  return button;
}

void LayoutBinding::SetText(std::string_view path, std::string text) const {
  Find<engine::Label>(path)->Text(std::move(text));
}

void LayoutBinding::SetKey(std::string_view path, std::string key) const {
  Find<engine::Label>(path)->Key(std::move(key));
}

void LayoutBinding::SetSprite(std::string_view path, std::string_view spriteName) const {
  Find<engine::Sprite>(path)->SpriteName(spriteName);
}
