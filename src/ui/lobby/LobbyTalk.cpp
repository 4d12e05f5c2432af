/*
 * Shows a line for a limited time: the caller activates the object, SetText starts the countdown,
 * and OnStep runs it down to SetOff.
 */
#include "ui/lobby/LobbyTalk.h"

#include "app/LanguageM.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"

namespace {

const engine::LayoutComponent<LobbyTalk> kInLayouts("LobbyTalk");

constexpr Vec2 kPadding{36, 24};

}  // namespace

void LobbyTalk::SetText(std::string_view key, float seconds) {
  const Ref<engine::Label> label = Owner().Find<engine::Label>("LobbyText");
  label->Text(LanguageM::GetTextValueAndChangeFont(label.Get(), key));
  // A key without text hides the bubble instead of showing an empty one.
  if (label->Text().empty()) return SetOff();
  // The background is fitted to the text just set, so this must follow it.
  Owner().Find<engine::Sprite>("bg")->Size = label->TextSize() + kPadding;
  isShow = true;
  ShowTimer = seconds;
}

void LobbyTalk::SetOff() {
  isShow = false;
  Owner().Active(false);
}

void LobbyTalk::SetDepth(int depth) {
  // Every sprite of the bubble shares the depth under the text, so bubbles need depths two apart
  // to stay separate.
  for (const Ref<engine::Sprite>& sprite : Owner().GetAllBelow<engine::Sprite>()) sprite->Depth = depth - 1;
  Owner().Find<engine::Label>("LobbyText")->Depth = depth;
}

void LobbyTalk::OnStep() {
  if (!isShow) return;
  ShowTimer -= engine::Time::RealDelta();
  if (ShowTimer <= 0) SetOff();
}
