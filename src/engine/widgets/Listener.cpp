/*
 * Decides whether a tap has an effect: by click handler, toggle or text field.
 */
#include "engine/widgets/Listener.h"

#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace engine {

bool Listener::IsButton() const {
  return OnClick || Owner().Get<Toggle>() || Owner().Get<TextInput>();
}

}  // namespace engine
