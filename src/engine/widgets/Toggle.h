#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A check box, or one choice of a group. A tap switches it before the listener's click handler runs.
class Toggle : public Component {
 public:
  static constexpr int kNoGroup = 0;
  static constexpr int kSiblings = -1;

  bool On() const { return m_On; }
  // Switching one on switches off the rest of its group. Code may switch them all off; a tap cannot.
  void On(bool on);
  void Tap() { On(Group != kNoGroup || !m_On); }

  // Any other number joins the toggles of one window that have it.
  int Group = kNoGroup;
  // The pictures of the object's sprite, if it is to change.
  std::string OnImage;
  std::string OffImage;
  // The name of an object nearby that is shown only while this is on.
  std::string Page;

 private:
  void OnCreate() override { Show(); }
  void SwitchOffOthers();
  void Show();

  bool m_On = false;
};

// Marks an object below a toggle that is shown in only one of its states.
class ToggleFace : public Component {
 public:
  explicit ToggleFace(bool whenOn) : WhenOn(whenOn) {}

  bool WhenOn;
};

}  // namespace engine
