/*
 * Switches a toggle and makes the scene match: its sprite, the faces below it and its page. On
 * stores the state, switches off the rest of the group, then calls Show.
 */
#include "engine/widgets/Toggle.h"

#include "base/Faults.h"
#include "base/Format.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

// The outermost panel around the object, else the top of its tree.
Object& WindowOf(Object& object) {
  Object* window = nullptr;
  Object* top = &object;
  for (; top->Parent(); top = top->Parent()) {
    if (top->Get<Panel>()) window = top;
  }
  // The loop stops before testing the root itself, so a panel there is checked here and wins as
  // the outermost.
  return window && !top->Get<Panel>() ? *window : *top;
}

// Climbs from the object upwards, so the nearest match wins.
Ref<Object> FindNearby(const Object& object, std::string_view name) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (Ref<Object> found = above->TryFind(name)) return found;
  }
  return nullptr;
}

}  // namespace

void Toggle::On(bool on) {
  m_On = on;
  if (!Owner().InScene()) return;
  // The others hide their pages before Show reveals this one's, so a page they share ends up
  // visible.
  if (on && Group != kNoGroup) SwitchOffOthers();
  Show();
}

void Toggle::SwitchOffOthers() {
  for (const Ref<Toggle>& other : WindowOf(Owner()).GetAllBelow<Toggle>(Search::All)) {
    if (!other || other.Get() == this || other->Group != Group || !other->On()) continue;
    // Siblings all carry the same number, so the shared parent tells their groups apart.
    if (Group != kSiblings || other->Owner().Parent() == Owner().Parent()) other->On(false);
  }
}

void Toggle::Show() {
  if (const Ref<Sprite> sprite = Owner().Get<Sprite>(); sprite && !OnImage.empty()) {
    sprite->SpriteName(m_On ? OnImage : OffImage);
  }
  for (const Ref<ToggleFace>& face : Owner().GetAllBelow<ToggleFace>(Search::All)) {
    face->Owner().Active(face->WhenOn == m_On);
  }
  if (Page.empty()) return;
  if (const Ref<Object> page = FindNearby(Owner(), Page)) {
    page->Active(m_On);
  } else {
    Faults::Report(Format("{0} has no page \"{1}\"", Owner().Path(), Page));
  }
}

}  // namespace engine
