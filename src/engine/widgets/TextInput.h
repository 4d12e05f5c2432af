#pragma once

#include <string>

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace engine {

class Label;
struct InputEvent;

// A one-line text field, shown by the first label on its object or below it. A press on it takes the keyboard.
class TextInput : public Component {
 public:
  // The field that has the keyboard, if any.
  static Ref<TextInput> Focused();

  const std::string& Value() const { return m_Value; }
  // Keeps only what could have been typed.
  void Value(std::string_view value);

  void Focus(const Rect& placeOnScreen);
  void Blur();
  void Handle(const InputEvent& event);

  // The most characters; 0 is no limit.
  int Limit = 0;
  bool DigitsOnly = false;
  // The key of a faint text that shows while it is empty.
  std::string HintKey;
  Action OnSubmit;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override { Blur(); }
  void OnStep() override;
  Ref<Label> Display() const;
  void Show();

  std::string m_Value;
  std::string m_Composition;
};

}  // namespace engine
