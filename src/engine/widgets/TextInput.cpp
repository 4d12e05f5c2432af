/*
 * Turns keyboard events into the text of a field and shows it on a label. Committed text and the
 * syllable still being composed are kept apart; changes to the committed text pass through Value,
 * which filters it, drops the composition and calls Show. One reference shared by all fields tells
 * which has the keyboard.
 */
#include "engine/widgets/TextInput.h"

#include "base/Text.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

constexpr float kHintAlpha = 0.45f;

Ref<TextInput> focused;

}  // namespace

Ref<TextInput> TextInput::Focused() {
  return focused;
}

void TextInput::Value(std::string_view value) {
  std::u32string characters = ::Text::Decode(value);
  std::erase_if(characters, [this](char32_t c) { return DigitsOnly ? c < '0' || c > '9' : c < ' ' || c == 0x7f; });
  // Counts decoded characters, not bytes, so the cut cannot split one.
  if (Limit > 0 && Count(characters) > Limit) characters.resize(Limit);
  m_Value = ::Text::Encode(characters);
  m_Composition.clear();
  Show();
}

void TextInput::Focus(const Rect& placeOnScreen) {
  if (focused.Get() == this) return;
  if (focused) focused->Blur();
  focused = this;
  Input::StartTextEntry(placeOnScreen);
  Show();
}

void TextInput::Blur() {
  if (focused.Get() != this) return;
  // Cleared before Value runs, so that Show sees the field without focus and an empty one gets its
  // hint back.
  focused = nullptr;
  Input::StopTextEntry();
  // The syllable still being composed was on the screen, so the player expects it to count.
  Value(m_Value + m_Composition);
}

void TextInput::Handle(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) {
    Value(m_Value + event.text);
  } else if (event.kind == InputEvent::Kind::Composition) {
    m_Composition = event.text;
    Show();
  } else if (event.kind == InputEvent::Kind::Backspace && m_Composition.empty() && !m_Value.empty()) {
    // Decoded first, so that a character of several bytes goes as a whole.
    std::u32string characters = ::Text::Decode(m_Value);
    characters.pop_back();
    Value(::Text::Encode(characters));
  } else if (event.kind == InputEvent::Kind::Enter) {
    // Comes before OnSubmit, so that the handler reads a value that includes the composition.
    Blur();
    OnSubmit();
  }
}

void TextInput::OnStep() {
  // Lit for the first 0.6 of each second.
  if (focused.Get() == this) Display()->ShowsCaret = std::fmod(Time::RealNow(), 1.0) < 0.6;
}

Ref<Label> TextInput::Display() const {
  return Owner().GetBelow<Label>(Search::All);
}

void TextInput::Show() {
  const Ref<Label> label = Display();
  const bool hinting = m_Value.empty() && focused.Get() != this;
  if (hinting) {
    label->Key(HintKey);
  } else {
    label->Text(m_Value + m_Composition);
  }
  label->Markup = false;
  label->ShowsCaret = focused.Get() == this;
  label->Alpha(hinting ? kHintAlpha : 1);
}

}  // namespace engine
